#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmo {

class GameObject;

// The names of a freshly built object forest, numbered depth first, so that resolving a reference is a
// look-up instead of a walk of the whole tree: a load resolves every reference of every object, and
// walking the tree for each made loading grow with the square of the objects. Answers exactly as the
// tree walks do (the first match depth first, children in order). Built once per load; the objects must
// keep their names and places while it is used.
class ObjectTreeIndex {
public:
    explicit ObjectTreeIndex(const std::vector<GameObject*>& roots);

    // As SceneBuilder::FindInTree(root, pathOrName); a root outside the forest is searched the slow way.
    GameObject* FindInTree(GameObject* root, const std::string& pathOrName) const;
    // As Scene::Find over the forest's roots.
    GameObject* Find(std::string_view pathOrName) const;

private:
    struct ChildKey {
        const GameObject* parent;
        std::string_view name;
        bool operator==(const ChildKey&) const = default;
    };
    struct ChildKeyHash {
        size_t operator()(const ChildKey& k) const {
            return std::hash<std::string_view>()(k.name) ^ (std::hash<const void*>()(k.parent) * 31);
        }
    };

    void Add(GameObject* go);
    // The first object named `name` at or after depth-first place `first` and before `last`.
    GameObject* FirstNamed(std::string_view name, uint32_t first, uint32_t last) const;
    // As GameObject::Find: a path of child names below `at`.
    GameObject* Walk(const GameObject* at, std::string_view path) const;

    std::vector<GameObject*> order_; // depth first
    std::vector<uint32_t> end_;      // one past the last place of each object's subtree
    std::unordered_map<const GameObject*, uint32_t> place_;
    std::unordered_map<std::string_view, std::vector<uint32_t>> byName_;
    std::unordered_map<ChildKey, GameObject*, ChildKeyHash> firstChild_;
    std::unordered_map<std::string_view, std::vector<GameObject*>> rootsByName_;
};

} // namespace velmo
