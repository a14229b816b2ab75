#include "engine/core/Scene.h"

#include "engine/core/SceneBuilder.h"

namespace velmo {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

GameObject* Scene::CreateGameObject(std::string objectName) {
    auto go = std::make_unique<GameObject>(std::move(objectName));
    GameObject* raw = go.get();
    raw->inWorld_ = true;
    raw->AttachTo(nullptr, this, std::move(go));
    raw->RefreshActive(true);
    return raw;
}

GameObject* Scene::Find(std::string_view pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    size_t slash = pathOrName.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = pathOrName.substr(0, slash);
        for (auto& r : roots_)
            if (r->name == rootName)
                if (GameObject* g = r->Find(pathOrName.substr(slash + 1))) return g;
        return nullptr;
    }
    std::string name(pathOrName);
    for (auto& r : roots_)
        if (GameObject* g = SceneBuilder::FindInTree(r.get(), name)) return g;
    return nullptr;
}

} // namespace velmo
