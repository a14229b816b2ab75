#pragma once
#include <cstdint>
#include <memory>

namespace velmo {

class Object;

// The shared cell that weak references point at; cleared when its object dies.
struct ObjectHandle {
    Object* ptr = nullptr;
};

// Base of everything content can refer to weakly: game objects, components, assets, scenes.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return instanceId_; }
    // Created on first use, so objects nobody refers to cost no allocation.
    const std::shared_ptr<ObjectHandle>& Handle() const;
    // True once the object is queued for destruction; refs still resolve until it is really gone.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    void MarkDestroyPending() { destroyPending_ = true; }
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;

private:
    uint64_t instanceId_;
    bool destroyPending_ = false;
    mutable std::shared_ptr<ObjectHandle> handle_;
};

} // namespace velmo
