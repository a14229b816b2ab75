#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace velmo {

class Collider;
struct TypeInfo;

// Behaviour attached to a game object. Lifecycle, in order: Awake once when its object first becomes
// active; OnEnable each time it becomes enabled and active; Start once before its first Update (from the
// frame after it was enabled); Update/FixedUpdate/LateUpdate each frame; OnDisable whenever it stops being
// enabled-and-active (its own flag, its object, an ancestor, a destroy or an unload); OnDestroy once.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner_->transform; }
    const std::string& TypeName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enableCalled_; }

    // Runs the routine at once up to its first wait. Routines die with their owner's object being
    // deactivated or destroyed; disabling the component alone does not stop them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Field declarations for content; derived types declare their own and call their base's.
    template <class V> void Fields(V&) {}

protected:
    // Once, when the object first becomes active (also for a disabled component).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which the component updates.
    virtual void Start() {}
    virtual void Update() {}
    // Each fixed step, before physics moves bodies and reports contacts.
    virtual void FixedUpdate() {}
    // After updates, routines and tweens.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Once, when destroyed or unloaded, only if Awake ran.
    virtual void OnDestroy() {}

public:
    // Contacts, called by the physics step on both objects' components (other = the other collider).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class TypeRegistry;
    friend class SceneBuilder;

    void BecameActive();
    void BecameInactive();
    void RunEnable();
    void RunDisable();

    GameObject* owner_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int64_t updateFromFrame_ = 0;
    int32_t liveIndex_ = -1;
};

} // namespace velmo
