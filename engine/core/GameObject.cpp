#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace velmo {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Components go before children (member order), matching the tear-down the lifecycle already ran.
}

bool GameObject::IsGone(const Component* c) {
    return c->destroyed_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && inWorld_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshots: a callback may add components or children, or change activation again.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_)
        comps.push_back(c.get());
    if (now) {
        for (Component* c : comps) {
            if (!activeInHierarchy_) return; // a callback deactivated us; that call already cleaned up
            c->BecameActive();
        }
        for (GameObject* child : Children()) {
            if (!activeInHierarchy_) return;
            child->RefreshActive(true);
        }
    } else {
        for (Component* c : comps)
            c->BecameInactive();
        for (GameObject* child : Children())
            child->RefreshActive(false);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    if (!c->typeInfo_) {
        if (Engine* e = Engine::TryGet()) c->typeInfo_ = e->Types().Find(typeid(*c));
    }
    components_.push_back(std::move(component));
    if (activeInHierarchy_) c->BecameActive();
    return c;
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index].get();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.push_back(c.get());
    return out;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == index) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::Root() {
    GameObject* root = this;
    while (root->Parent())
        root = root->Parent();
    return root;
}

std::string GameObject::Path() const {
    std::string p = name;
    for (GameObject* a = parent_; a; a = a->parent_)
        p = a->name + "/" + p;
    return p;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (GameObject* a = parent_; a; a = a->parent_)
        if (a == ancestor) return true;
    return false;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void GameObject::TearDown() {
    MarkPendingRecursive();
    SetInWorldRecursive(false);
    RefreshActive(false);
    RunOnDestroy();
}

void GameObject::MarkPendingRecursive() {
    MarkDestroyPending();
    for (auto& c : components_)
        c->MarkDestroyPending();
    for (auto& c : children_)
        c->MarkPendingRecursive();
}

void GameObject::RunOnDestroy() {
    std::vector<Component*> comps;
    for (auto& c : components_)
        comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
    for (GameObject* child : Children())
        child->RunOnDestroy();
}

void GameObject::SetInWorldRecursive(bool inWorld) {
    inWorld_ = inWorld;
    for (auto& c : children_)
        c->SetInWorldRecursive(inWorld);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    std::unique_ptr<GameObject> self;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
        if (it != list->end()) {
            self = std::move(*it);
            list->erase(it);
        }
    }
    parent_ = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index) {
    parent_ = parent;
    auto& list = parent ? parent->children_ : scene->roots_;
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
    SetSceneRecursive(parent ? parent->scene_ : scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("Cannot parent '{}' under itself or its own child", name);
        return;
    }
    Scene* targetScene = parent ? parent->scene_ : scene_;
    if (!targetScene) return;
    Vec3 worldPos = transform.Position();
    float worldRot = transform.Rotation();
    auto self = DetachFromOwner();
    if (!self) return;
    AttachTo(parent, targetScene, std::move(self));
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

} // namespace velmo
