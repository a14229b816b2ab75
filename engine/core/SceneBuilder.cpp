#include "engine/core/SceneBuilder.h"

#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTreeIndex.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

namespace velmo {

using nlohmann::json;

namespace {
constexpr int MAX_TEMPLATE_DEPTH = 16;

std::string Where(const LoadContext& ctx, const std::string& path) {
    return "file '" + ctx.file + "': object '" + path + "'";
}

void ReadTransform(GameObject& go, const json& j, LoadContext& ctx, const std::string& where) {
    FieldSite site{ctx, where};
    if (auto it = j.find("name"); it != j.end())
        fieldio::Read(*it, go.name, FieldSite{ctx, where + ": field 'name'"});
    if (auto it = j.find("tag"); it != j.end())
        fieldio::Read(*it, go.tag, FieldSite{ctx, where + ": field 'tag'"});
    if (auto it = j.find("layer"); it != j.end())
        fieldio::Read(*it, go.layer, FieldSite{ctx, where + ": field 'layer'"});
    if (auto it = j.find("position"); it != j.end())
        fieldio::Read(*it, go.transform.localPosition, FieldSite{ctx, where + ": field 'position'"});
    if (auto it = j.find("rotation"); it != j.end())
        fieldio::Read(*it, go.transform.localRotation, FieldSite{ctx, where + ": field 'rotation'"});
    if (auto it = j.find("scale"); it != j.end()) {
        fieldio::Read(*it, go.transform.localScale, FieldSite{ctx, where + ": field 'scale'"});
        if (it->is_array() && it->size() == 2) go.transform.localScale.z = 1;
    }
}

bool ReadActive(const json& j, LoadContext& ctx, const std::string& where, bool fallback) {
    bool active = fallback;
    if (auto it = j.find("active"); it != j.end())
        fieldio::Read(*it, active, FieldSite{ctx, where + ": field 'active'"});
    return active;
}

void CheckKeys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed)
            ok = ok || it.key() == a;
        if (!ok) throw ContentError(where + ": unknown field '" + it.key() + "'");
    }
}
} // namespace

std::unique_ptr<GameObject> SceneBuilder::Build(const json& object, LoadContext& ctx,
                                                const std::string& parentPath) {
    auto go = std::make_unique<GameObject>();
    if (!object.is_object()) throw ContentError("file '" + ctx.file + "': an object must be a JSON object");
    std::string name =
        object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : "";
    BuildInto(*go, object, ctx, parentPath.empty() ? name : parentPath + "/" + name, 0);
    return go;
}

void SceneBuilder::BuildInto(GameObject& go, const json& j, LoadContext& ctx, const std::string& path,
                             int depth) {
    const std::string where = Where(ctx, path.empty() ? std::string("?") : path);
    if (!j.is_object()) throw ContentError(where + ": expected an object");

    if (auto t = j.find("template"); t != j.end()) {
        if (depth >= MAX_TEMPLATE_DEPTH) throw ContentError(where + ": templates nested too deep (a loop?)");
        CheckKeys(j, where, {"template", "name", "tag", "layer", "active", "position", "rotation", "scale"});
        if (!t->is_string()) throw ContentError(where + ": field 'template' must be a resource path");
        std::string tpath = t->get<std::string>();
        std::string error;
        auto asset = resources_.LoadAsset(tpath, &error);
        auto tmpl = std::dynamic_pointer_cast<Template>(asset);
        if (!tmpl)
            throw ContentError(where + ": template '" + tpath + "': " + (asset ? "not a template" : error));
        GameObject* previousScope = ctx.scopeRoot;
        ctx.scopeRoot = &go;
        BuildInto(go, tmpl->object, ctx, path, depth + 1);
        ctx.scopeRoot = previousScope;
        ReadTransform(go, j, ctx, where);
        go.activeSelf_ = ReadActive(j, ctx, where, go.activeSelf_);
        return;
    }

    CheckKeys(j, where,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    ReadTransform(go, j, ctx, where);
    go.activeSelf_ = ReadActive(j, ctx, where, true);

    if (auto cs = j.find("components"); cs != j.end()) {
        if (!cs->is_array()) throw ContentError(where + ": field 'components' must be a list");
        for (const json& cj : *cs) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                throw ContentError(where + ": every component needs a \"type\"");
            std::string type = cj["type"].get<std::string>();
            const TypeInfo* info = nullptr;
            auto c = types_.Create<Component>(type, &info);
            if (!c) {
                if (types_.Find(type)) throw ContentError(where + ": type '" + type + "' is not a component");
                throw ContentError(where + ": unknown component type '" + type + "'");
            }
            c->typeInfo_ = info;
            c->owner_ = &go;
            FieldReader reader(cj, ctx, where + ": component '" + type + "'");
            reader.Allow("type");
            bool enabled = true;
            reader("enabled", enabled);
            info->read(*c, reader);
            reader.Finish();
            c->enabled_ = enabled;
            go.components_.push_back(std::move(c));
        }
    }
    if (auto ch = j.find("children"); ch != j.end()) {
        if (!ch->is_array()) throw ContentError(where + ": field 'children' must be a list");
        for (const json& cj : *ch) {
            auto child = std::make_unique<GameObject>();
            std::string cname = cj.is_object() && cj.contains("name") && cj["name"].is_string()
                                    ? cj["name"].get<std::string>()
                                    : "";
            BuildInto(*child, cj, ctx, path + "/" + cname, depth);
            child->parent_ = &go;
            go.children_.push_back(std::move(child));
        }
    }
}

GameObject* SceneBuilder::FindInTree(GameObject* root, const std::string& pathOrName) {
    if (!root) return nullptr;
    if (pathOrName == ".") return root;
    if (pathOrName.find('/') != std::string::npos) {
        if (GameObject* g = root->Find(pathOrName)) return g;
        auto slash = pathOrName.find('/');
        if (pathOrName.substr(0, slash) == root->name) return root->Find(pathOrName.substr(slash + 1));
        return nullptr;
    }
    if (root->name == pathOrName) return root;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (GameObject* g = FindInTree(root->Child(i), pathOrName)) return g;
    return nullptr;
}

void SceneBuilder::ResolveRefs(LoadContext& ctx, Scene* scene, GameObject* defaultScope) {
    if (ctx.refs.empty()) return;
    if (!indexedRefs_) {
        for (PendingRef& p : ctx.refs) {
            GameObject* target = nullptr;
            if (p.scopeRoot) target = FindInTree(p.scopeRoot, p.path);
            if (!target && scene) target = scene->Find(p.path);
            if (!target && defaultScope) target = FindInTree(defaultScope, p.path);
            Assign(p, target);
        }
        ctx.refs.clear();
        return;
    }
    // The scene's own roots first, so the index answers the scene's search in its order.
    std::vector<GameObject*> roots;
    if (scene) roots = scene->RootObjects();
    if (defaultScope) roots.push_back(defaultScope);
    const ObjectTreeIndex index(roots);
    const size_t sceneRoots = scene ? roots.size() - (defaultScope ? 1 : 0) : 0;
    for (PendingRef& p : ctx.refs) {
        GameObject* target = nullptr;
        if (p.scopeRoot) target = index.FindInTree(p.scopeRoot, p.path);
        if (!target && scene) target = sceneRoots == roots.size() ? index.Find(p.path) : scene->Find(p.path);
        if (!target && defaultScope) target = index.FindInTree(defaultScope, p.path);
        Assign(p, target);
    }
    ctx.refs.clear();
}

void SceneBuilder::Assign(PendingRef& p, GameObject* target) {
    if (!target) throw ContentError(p.where + ": no object '" + p.path + "' to refer to");
    if (!p.assign(target)) throw ContentError(p.where + ": object '" + p.path + "' has no " + p.wantType);
}

void SceneBuilder::Validate(const json& object, LoadContext& ctx) {
    auto root = Build(object, ctx, "");
    GameObject* previous = ctx.scopeRoot;
    ResolveRefs(ctx, nullptr, root.get());
    ctx.scopeRoot = previous;
}

} // namespace velmo
