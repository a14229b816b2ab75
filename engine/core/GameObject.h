#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class Component;
class Scene;

// A node of a scene: name, tag, layer, own active flag, parent and children, transform and components.
// Owned by its parent, or by its scene when it is a root. Create objects through SceneManager or Scene.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    // The object's layer: "UI" marks what is laid over the screen by the UI camera.
    std::string layer = "Default";
    Transform transform{*this};

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Awake/OnEnable or OnDisable run at once on every component that changes state.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Scene* GetScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    // Reparents within the new parent's scene (null: root of this object's scene).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    // A copy, safe to iterate while the hierarchy changes.
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // "A/B" below this object, or a direct child's name.
    GameObject* Find(std::string_view path) const;
    // "Root/Child" from the scene root.
    std::string Path() const;
    // The top of this object's hierarchy (itself when it has no parent): what a scene keeps or moves.
    GameObject* Root();
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        for (auto& ch : children_)
            ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class SceneBuilder;
    friend class Engine;
    friend class Component;

    static bool IsGone(const Component* c);
    // Recomputes active-in-hierarchy and runs the lifecycle of everything that changed.
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    void SetInWorldRecursive(bool inWorld);
    // Disables everything below, runs OnDestroy; the caller then frees the tree.
    void TearDown();
    void RunOnDestroy();
    void MarkPendingRecursive();
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index = -1);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // False while being built: nothing runs until the whole tree exists and references are resolved.
    bool inWorld_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace velmo
