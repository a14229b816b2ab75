#include "engine/core/SceneManager.h"

#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Template.h"

#include <algorithm>
#include <system_error>

namespace velmo {

namespace fs = std::filesystem;

namespace {
constexpr int SCENE_FORMAT = 1;
const char* KEPT_SCENE_NAME = "DontDestroyOnLoad";
} // namespace

SceneManager::SceneManager(fs::path scenesDir, const TypeRegistry& types, Resources& resources)
    : scenesDir_(std::move(scenesDir)), types_(types), resources_(resources) {
    IndexScenes();
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::IndexScenes() {
    std::error_code ec;
    if (!fs::is_directory(scenesDir_, ec)) return;
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(scenesDir_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), scenesDir_, ec);
        paths.push_back(rel.replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    for (auto& p : paths) {
        std::string name = fs::path(p).filename().string();
        auto [it, inserted] = nameToPath_.emplace(name, p);
        if (!inserted)
            Log::Warning("Two scenes are named '{}' ('{}', '{}'); the name loads the first", name, it->second,
                         p);
    }
}

bool SceneManager::ResolvePath(const std::string& nameOrPath, std::string& path, std::string& name) const {
    if (auto it = nameToPath_.find(nameOrPath); it != nameToPath_.end()) {
        path = it->second;
        name = it->first;
        return true;
    }
    for (auto& [n, p] : nameToPath_)
        if (p == nameOrPath) {
            path = p;
            name = n;
            return true;
        }
    return false;
}

bool SceneManager::SceneExists(const std::string& nameOrPath) const {
    std::string p, n;
    return ResolvePath(nameOrPath, p, n);
}

bool SceneManager::ReadScene(const std::string& path, nlohmann::json& out, std::string& error) const {
    const std::string where = "file 'Scenes/" + path + ".json'";
    std::string text;
    if (!ReadTextFile(scenesDir_ / (path + ".json"), text, error) || !ParseJson(text, out, error)) {
        error = where + ": " + error;
        return false;
    }
    if (!out.is_object()) {
        error = where + ": a scene must be a JSON object";
        return false;
    }
    for (auto it = out.begin(); it != out.end(); ++it)
        if (it.key() != "format" && it.key() != "objects") {
            error = where + ": unknown field '" + it.key() + "'";
            return false;
        }
    if (!out.contains("format") || !out["format"].is_number_integer() ||
        out["format"].get<int>() != SCENE_FORMAT) {
        error = where + ": field 'format' must be " + std::to_string(SCENE_FORMAT);
        return false;
    }
    if (out.contains("objects") && !out["objects"].is_array()) {
        error = where + ": field 'objects' must be a list";
        return false;
    }
    return true;
}

std::shared_ptr<const nlohmann::json> SceneManager::ParsedScene(const std::string& path, std::string& error) {
    ParsedSceneCache::Stamp stamp;
    const bool stamped = ParsedSceneCache::StampOf(scenesDir_ / (path + ".json"), stamp);
    if (stamped)
        if (auto doc = parsed_.Find(path, stamp)) return doc;
    auto doc = std::make_shared<nlohmann::json>();
    if (!ReadScene(path, *doc, error)) return nullptr;
    if (stamped) parsed_.Keep(path, stamp, doc);
    return doc;
}

Scene* SceneManager::BuildScene(const std::string& name, const std::string& path, const nlohmann::json& doc,
                                LoadSceneMode mode, std::string& error) {
    auto scene = std::make_unique<Scene>(name, path);
    LoadContext ctx;
    ctx.file = "Scenes/" + path + ".json";
    ctx.resources = &resources_;
    SceneBuilder builder(types_, resources_);
    builder.SetIndexedReferences(indexedRefs_);
    try {
        if (doc.contains("objects"))
            for (const auto& oj : doc["objects"]) {
                auto root = builder.Build(oj, ctx, "");
                GameObject* raw = root.get();
                raw->AttachTo(nullptr, scene.get(), std::move(root));
            }
        builder.ResolveRefs(ctx, scene.get(), nullptr);
    } catch (const ContentError& e) {
        error = e.what();
        return nullptr; // nothing ran yet, so dropping the half-built tree is silent
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& s : std::vector<Scene*>([&] {
                 std::vector<Scene*> v;
                 for (auto& sc : scenes_)
                     v.push_back(sc.get());
                 return v;
             }()))
            UnloadScene(s);
    }
    Scene* raw = scene.get();
    raw->loaded_ = true;
    scenes_.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !active_) active_ = raw;
    for (GameObject* r : raw->RootObjects()) {
        if (r->GetScene() != raw) continue; // moved away by an earlier root's Awake
        r->SetInWorldRecursive(true);
        r->RefreshActive(true);
    }
    auto listeners = loadedListeners_; // a listener may add or remove listeners
    for (auto& [id, fn] : listeners)
        if (raw->IsLoaded()) fn(*raw, mode);
    return raw;
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
    loadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(loadedListeners_, [id](auto& l) { return l.first == id; });
}

Scene* SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode, std::string* errorOut) {
    std::string path, name, error;
    Scene* scene = nullptr;
    if (!ResolvePath(nameOrPath, path, name))
        error = "Scene '" + nameOrPath + "' not found";
    else if (auto doc = ParsedScene(path, error))
        scene = BuildScene(name, path, *doc, mode, error);
    if (!scene) {
        Log::Error("{}", error);
        if (errorOut) *errorOut = error;
    }
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath,
                                                             LoadSceneMode mode,
                                                             std::function<void(Scene*)> onComplete) {
    Operation op;
    op.target = nameOrPath;
    op.mode = mode;
    op.state = std::make_shared<SceneOperation>();
    op.onLoaded = std::move(onComplete);
    auto state = op.state;
    ops_.push_back(std::move(op));
    return state;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene,
                                                               std::function<void()> onComplete) {
    Operation op;
    op.unload = true;
    op.unloadScene = scene;
    op.state = std::make_shared<SceneOperation>();
    op.state->scene = scene;
    op.onUnloaded = std::move(onComplete);
    auto state = op.state;
    ops_.push_back(std::move(op));
    return state;
}

void SceneManager::Fail(Operation& op, const std::string& error) {
    // A running game asks for a scene only when it needs it to go on: one that cannot be loaded leaves the
    // game with nothing to show, so the content is broken beyond running on.
    Engine* engine = Engine::TryGet();
    if (!op.unload && engine)
        engine->ReportFatal(error);
    else
        Log::Error("{}", error);
    op.state->isDone = true;
    op.state->failed = true;
    op.state->error = error;
}

void SceneManager::ProcessOperations() {
    if (ops_.empty()) return;
    Operation op = std::move(ops_.front());
    ops_.pop_front();
    if (op.unload) {
        Scene* s = op.unloadScene.Get();
        if (!s || !s->loaded_) {
            Fail(op, "Cannot unload a scene that is not loaded");
        } else {
            UnloadScene(s);
            op.state->isDone = true;
        }
        if (op.onUnloaded) op.onUnloaded();
        return;
    }
    std::string path, name, error;
    if (!ResolvePath(op.target, path, name)) {
        Fail(op, "Scene '" + op.target + "' not found");
        if (op.onLoaded) op.onLoaded(nullptr);
        return;
    }
    if (op.stage == 0) {
        op.parsed = ParsedScene(path, error);
        if (!op.parsed) {
            Fail(op, error);
            if (op.onLoaded) op.onLoaded(nullptr);
            return;
        }
        op.stage = 1;
        ops_.push_front(std::move(op)); // builds next frame
        return;
    }
    Scene* scene = op.parsed ? BuildScene(name, path, *op.parsed, op.mode, error) : nullptr;
    op.parsed.reset();
    if (!scene) {
        Fail(op, error);
        if (op.onLoaded) op.onLoaded(nullptr);
        return;
    }
    op.state->isDone = true;
    op.state->scene = scene;
    if (op.onLoaded) op.onLoaded(scene);
}

void SceneManager::DestroyTree(GameObject* root) {
    root->TearDown();
    auto owned = root->DetachFromOwner();
    // Freed here: the handles of everything below go null now.
}

void SceneManager::UnloadScene(Scene* scene) {
    if (!scene || !scene->loaded_) return;
    scene->loaded_ = false;
    for (GameObject* r : scene->RootObjects())
        DestroyTree(r);
    // Anything an OnDestroy created in this scene goes with it, silently torn down as well.
    while (!scene->roots_.empty())
        DestroyTree(scene->roots_.back().get());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_.Get() == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::UnloadAll() {
    ops_.clear();
    while (!scenes_.empty())
        UnloadScene(scenes_.back().get());
    if (kept_) {
        kept_->loaded_ = false;
        while (!kept_->roots_.empty())
            DestroyTree(kept_->roots_.back().get());
        kept_.reset();
    }
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene == kept_.get()) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[index].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->Name() == name || s->Path() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::KeptScene() {
    if (!kept_) {
        kept_ = std::make_unique<Scene>(KEPT_SCENE_NAME, KEPT_SCENE_NAME);
        kept_->loaded_ = true;
    }
    return kept_.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->Parent()) {
        Log::Warning("DontDestroyOnLoad only keeps root objects ('{}' has a parent)", go->name);
        return;
    }
    Scene* kept = KeptScene();
    if (go->GetScene() == kept) return;
    auto self = go->DetachFromOwner();
    if (!self) return;
    go->AttachTo(nullptr, kept, std::move(self));
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    if (kept_) out.push_back(kept_.get());
    return out;
}

GameObject* SceneManager::CreateGameObject(const std::string& name, GameObject* parent) {
    if (parent) {
        auto go = std::make_unique<GameObject>(name);
        GameObject* raw = go.get();
        raw->inWorld_ = true;
        raw->AttachTo(parent, nullptr, std::move(go));
        raw->RefreshActive(parent->ActiveInHierarchy());
        return raw;
    }
    Scene* scene = active_ ? active_.Get() : KeptScene();
    return scene->CreateGameObject(name);
}

GameObject* SceneManager::Instantiate(const Template& tmpl, GameObject* parent,
                                      std::optional<Vec3> position) {
    Scene* scene = parent ? parent->GetScene() : (active_ ? active_.Get() : KeptScene());
    if (!scene) return nullptr;
    LoadContext ctx;
    ctx.file = "Resources/" + tmpl.Path() + ".json";
    ctx.resources = &resources_;
    SceneBuilder builder(types_, resources_);
    builder.SetIndexedReferences(indexedRefs_);
    std::unique_ptr<GameObject> root;
    try {
        root = builder.Build(tmpl.object, ctx, "");
        builder.ResolveRefs(ctx, nullptr, root.get());
    } catch (const ContentError& e) {
        Log::Error("{}", e.what());
        return nullptr;
    }
    GameObject* raw = root.get();
    if (position) raw->transform.localPosition = *position;
    raw->AttachTo(parent, scene, std::move(root));
    if (position && parent) raw->transform.SetPosition(*position);
    raw->SetInWorldRecursive(true);
    raw->RefreshActive(parent ? parent->ActiveInHierarchy() : true);
    return raw;
}

GameObject* SceneManager::Instantiate(const std::string& templatePath, GameObject* parent,
                                      std::optional<Vec3> position) {
    auto t = resources_.LoadTemplate(templatePath);
    if (!t) {
        Log::Error("Template '{}' not found", templatePath);
        return nullptr;
    }
    return Instantiate(*t, parent, position);
}

GameObject* SceneManager::Find(const std::string& nameOrPath) {
    for (Scene* s : AllScenes()) {
        if (nameOrPath.find('/') != std::string::npos) {
            if (GameObject* g = s->Find(nameOrPath); g && g->ActiveInHierarchy()) return g;
            continue;
        }
        std::vector<GameObject*> stack;
        for (GameObject* r : s->RootObjects()) {
            stack.assign(1, r);
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                if (!g->ActiveInHierarchy()) continue;
                if (g->name == nameOrPath) return g;
                for (int i = g->ChildCount() - 1; i >= 0; --i)
                    stack.push_back(g->Child(i));
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> SceneManager::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack;
    for (Scene* s : AllScenes())
        for (GameObject* r : s->RootObjects()) {
            stack.assign(1, r);
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                if (!g->ActiveInHierarchy()) continue;
                if (g->tag == tag) out.push_back(g);
                for (int i = g->ChildCount() - 1; i >= 0; --i)
                    stack.push_back(g->Child(i));
            }
        }
    return out;
}

GameObject* SceneManager::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

} // namespace velmo
