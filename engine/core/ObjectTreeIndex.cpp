#include "engine/core/ObjectTreeIndex.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilder.h"

#include <algorithm>

namespace velmo {

ObjectTreeIndex::ObjectTreeIndex(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) {
        if (!r || place_.count(r)) continue;
        rootsByName_[r->name].push_back(r);
        Add(r);
    }
}

void ObjectTreeIndex::Add(GameObject* root) {
    // Iterative, so a deep chain of children cannot run out of stack.
    struct Visit {
        GameObject* go;
        int next; // the next child to enter
    };
    std::vector<Visit> stack;
    auto enter = [&](GameObject* go) {
        const auto place = static_cast<uint32_t>(order_.size());
        order_.push_back(go);
        end_.push_back(place + 1);
        place_.emplace(go, place);
        byName_[go->name].push_back(place);
        stack.push_back({go, 0});
    };
    enter(root);
    while (!stack.empty()) {
        Visit& v = stack.back();
        if (v.next < v.go->ChildCount()) {
            GameObject* child = v.go->Child(v.next++);
            firstChild_.emplace(ChildKey{v.go, child->name}, child);
            enter(child);
            continue;
        }
        end_[place_.at(v.go)] = static_cast<uint32_t>(order_.size());
        stack.pop_back();
    }
}

GameObject* ObjectTreeIndex::FirstNamed(std::string_view name, uint32_t first, uint32_t last) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    auto at = std::lower_bound(it->second.begin(), it->second.end(), first);
    return at != it->second.end() && *at < last ? order_[*at] : nullptr;
}

GameObject* ObjectTreeIndex::Walk(const GameObject* at, std::string_view path) const {
    const GameObject* start = at;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        auto it = firstChild_.find(ChildKey{at, path.substr(0, slash)});
        at = it == firstChild_.end() ? nullptr : it->second;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == start ? nullptr : at);
}

GameObject* ObjectTreeIndex::FindInTree(GameObject* root, const std::string& pathOrName) const {
    if (!root) return nullptr;
    auto placed = place_.find(root);
    if (placed == place_.end()) return SceneBuilder::FindInTree(root, pathOrName);
    if (pathOrName == ".") return root;
    if (const size_t slash = pathOrName.find('/'); slash != std::string::npos) {
        if (GameObject* g = Walk(root, pathOrName)) return g;
        const std::string_view path(pathOrName);
        if (path.substr(0, slash) == root->name) return Walk(root, path.substr(slash + 1));
        return nullptr;
    }
    return FirstNamed(pathOrName, placed->second, end_[placed->second]);
}

GameObject* ObjectTreeIndex::Find(std::string_view pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    if (pathOrName == ".") return order_.empty() ? nullptr : order_.front(); // the first root's "."
    const size_t slash = pathOrName.find('/');
    if (slash == std::string_view::npos)
        return FirstNamed(pathOrName, 0, static_cast<uint32_t>(order_.size()));
    auto roots = rootsByName_.find(pathOrName.substr(0, slash));
    if (roots == rootsByName_.end()) return nullptr;
    for (GameObject* r : roots->second)
        if (GameObject* g = Walk(r, pathOrName.substr(slash + 1))) return g;
    return nullptr;
}

} // namespace velmo
