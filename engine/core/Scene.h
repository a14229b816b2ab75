#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// One loaded scene file (or the kept-objects scene). Owns its root objects.
class Scene : public Object {
public:
    Scene(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
    ~Scene() override;

    const std::string& Name() const { return name_; }
    // Path below content/Scenes without extension, e.g. "_VELMO/Scene/Initializer".
    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return loaded_; }
    // A copy, safe to iterate while objects come and go.
    std::vector<GameObject*> RootObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }

    // A new active root object; components added to it wake at once.
    GameObject* CreateGameObject(std::string name);
    // "Root/Child" from a root, or the first object of that name, depth first.
    GameObject* Find(std::string_view pathOrName) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class SceneBuilder;
    std::string name_;
    std::string path_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace velmo
