#pragma once
#include <functional>
#include <string>
#include <vector>

namespace velmo {

class Flowchart;
class GameObject;
class Resources;

// A reference field waiting for the whole tree to exist.
struct PendingRef {
    std::string path;
    std::string where;
    // Where the lookup starts: the template instance root, or null for the whole scene.
    GameObject* scopeRoot = nullptr;
    // Assigns the target (or its component of the right type); false when it has none.
    std::function<bool(GameObject*)> assign;
    std::string wantType;
};

// State of one load (scene, template or asset file).
struct LoadContext {
    std::string file;
    Resources* resources = nullptr;
    GameObject* scopeRoot = nullptr;
    std::vector<PendingRef> refs;
    // The flowchart whose commands are being read, so fields can name its variables (engine/flow).
    Flowchart* flowchart = nullptr;
};

} // namespace velmo
