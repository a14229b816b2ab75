#pragma once
#include "engine/core/LoadContext.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace velmo {

class GameObject;
class Resources;
class Scene;
class TypeRegistry;

// Builds game objects from content JSON. Objects come out detached from the world (nothing has run);
// the caller attaches them, resolves references, then activates them.
//
// Object keys: name, tag, active, position, rotation, scale, components [{type, enabled, ...fields}],
// children [...], or template (a resource path) with name/tag/active/position/rotation/scale overrides.
class SceneBuilder {
public:
    SceneBuilder(const TypeRegistry& types, Resources& resources) : types_(types), resources_(resources) {}

    std::unique_ptr<GameObject> Build(const nlohmann::json& object, LoadContext& ctx,
                                      const std::string& parentPath);
    // Resolves pending references against the scope roots and then the scene (either may be null).
    void ResolveRefs(LoadContext& ctx, Scene* scene, GameObject* defaultScope);
    // Builds and resolves a template in isolation, throwing ContentError on any fault.
    void Validate(const nlohmann::json& object, LoadContext& ctx);

    static GameObject* FindInTree(GameObject* root, const std::string& pathOrName);
    // References resolve through an index of the built tree; off, by searching the tree for each (the
    // plain way, kept to check the index against).
    void SetIndexedReferences(bool on) { indexedRefs_ = on; }

private:
    void BuildInto(GameObject& go, const nlohmann::json& object, LoadContext& ctx, const std::string& path,
                   int depth);
    static void Assign(PendingRef& p, GameObject* target);
    const TypeRegistry& types_;
    Resources& resources_;
    bool indexedRefs_ = true;
};

} // namespace velmo
