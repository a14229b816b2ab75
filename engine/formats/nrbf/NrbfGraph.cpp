#include "engine/formats/nrbf/NrbfGraph.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace velmo::nrbf {

namespace {

const NrbfValue* Child(const NrbfValue& node, size_t index) {
    const NrbfValue* child = nullptr;
    if (node.kind == NrbfKind::Class)
        child = node.members[index].value.get();
    else if (node.kind == NrbfKind::Array)
        child = node.elements[index].get();
    return child != nullptr && child->kind != NrbfKind::Primitive ? child : nullptr;
}

size_t ChildCount(const NrbfValue& node) {
    if (node.kind == NrbfKind::Class) return node.members.size();
    if (node.kind == NrbfKind::Array) return node.elements.size();
    return 0;
}

} // namespace

std::string NrbfGraph::Check(const NrbfValue& root, size_t maxDepth,
                             std::unordered_set<const NrbfValue*>& reached, const NrbfValue** culprit) {
    // 0 while a node is on the current path; afterwards the length of the longest chain starting at it.
    std::unordered_map<const NrbfValue*, size_t> height;
    struct Frame {
        const NrbfValue* node;
        size_t next;
        size_t tallest;
    };
    std::vector<Frame> path;
    auto fail = [&](const NrbfValue* node, std::string message) {
        if (culprit != nullptr) *culprit = node;
        return message;
    };
    auto tooDeep = [&](const NrbfValue* node) {
        return fail(node, "object graph is nested deeper than " + std::to_string(maxDepth) + " levels");
    };
    if (maxDepth == 0) return tooDeep(&root);
    path.push_back({&root, 0, 0});
    height[&root] = 0;
    reached.insert(&root);
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.next == ChildCount(*top.node)) {
            size_t h = top.tallest + 1;
            height[top.node] = h;
            path.pop_back();
            if (!path.empty()) path.back().tallest = std::max(path.back().tallest, h);
            continue;
        }
        const NrbfValue* child = Child(*top.node, top.next++);
        if (child == nullptr) continue;
        auto seen = height.find(child);
        if (seen == height.end()) {
            if (path.size() + 1 > maxDepth) return tooDeep(child);
            height[child] = 0;
            reached.insert(child);
            path.push_back({child, 0, 0});
        } else if (seen->second == 0) {
            return fail(child, "object graph contains a reference cycle");
        } else {
            if (path.size() + seen->second > maxDepth) return tooDeep(child);
            top.tallest = std::max(top.tallest, seen->second);
        }
    }
    return {};
}

} // namespace velmo::nrbf
