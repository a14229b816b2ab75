#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ParsedSceneCache.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

class Resources;
class Template;
class TypeRegistry;

enum class LoadSceneMode { Single, Additive };

// Progress of one asynchronous load or unload.
struct SceneOperation {
    bool isDone = false;
    bool failed = false;
    std::string error;
    Ref<Scene> scene;
};

// Scenes are JSON files below content/Scenes: {"format": 1, "objects": [...]}. A scene is named by its file
// name; it can be loaded by that name or by its path without extension ("_VELMO/Scene/Initializer").
//
// Asynchronous operations run one at a time, in request order, in the scene phase at the end of each frame:
// a load reads its file in one frame and builds, wakes and completes in the next; an unload completes in one.
class SceneManager {
public:
    SceneManager(std::filesystem::path scenesDir, const TypeRegistry& types, Resources& resources);
    ~SceneManager();

    // Loads at once (start-up and tests). Null on failure, with the error logged and in `error`.
    Scene* LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single,
                     std::string* error = nullptr);
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode,
                                                   std::function<void(Scene*)> onComplete = {});
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene, std::function<void()> onComplete = {});
    // Unloads at once; every object runs OnDisable and OnDestroy.
    void UnloadScene(Scene* scene);
    bool HasPendingOperations() const { return !ops_.empty(); }

    Scene* GetActiveScene() const { return active_.Get(); }
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order, without the kept-objects scene.
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    bool SceneExists(const std::string& nameOrPath) const;
    // The scene of objects kept across loads.
    Scene* KeptScene();

    // Keeps a root object (and its children) across every later load.
    void DontDestroyOnLoad(GameObject* go);

    GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    // Builds the template into the world (under parent, or as a root of the active scene) and wakes it.
    GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr,
                            std::optional<Vec3> position = {});
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr,
                            std::optional<Vec3> position = {});

    // Every scene to search, kept scene last.
    std::vector<Scene*> AllScenes();

    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : AllScenes())
            for (GameObject* r : s->RootObjects())
                r->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* s : AllScenes())
            for (GameObject* r : s->RootObjects())
                if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Active objects only, by name or "Root/Child" path.
    GameObject* Find(const std::string& nameOrPath);
    GameObject* FindWithTag(const std::string& tag);
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Told after every scene load, once its objects are awake (whole loads start flowchart start points).
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int id);

    // Scenes entered before are built from their parsed files kept in memory (see ParsedSceneCache).
    ParsedSceneCache& ParsedScenes() { return parsed_; }
    // What the system says when it is short of memory: the kept parsed scenes go (the next entry reads).
    void DropParsedScenes() { parsed_.Clear(); }
    // References resolve through an index of each loaded tree; off, by searching the tree for each one
    // (the plain way, kept to check the index against).
    void SetIndexedReferences(bool on) { indexedRefs_ = on; }

    // Runs one step of the front operation; called by the engine once a frame.
    void ProcessOperations();
    // Tears everything down (engine shutdown).
    void UnloadAll();

private:
    struct Operation {
        bool unload = false;
        std::string target;
        LoadSceneMode mode = LoadSceneMode::Single;
        Ref<Scene> unloadScene;
        int stage = 0;
        std::shared_ptr<const nlohmann::json> parsed;
        std::shared_ptr<SceneOperation> state;
        std::function<void(Scene*)> onLoaded;
        std::function<void()> onUnloaded;
    };

    void IndexScenes();
    bool ResolvePath(const std::string& nameOrPath, std::string& path, std::string& name) const;
    bool ReadScene(const std::string& path, nlohmann::json& out, std::string& error) const;
    // The parsed file: kept from an earlier entry, or read now (and kept). Null with `error` on a fault.
    std::shared_ptr<const nlohmann::json> ParsedScene(const std::string& path, std::string& error);
    Scene* BuildScene(const std::string& name, const std::string& path, const nlohmann::json& doc,
                      LoadSceneMode mode, std::string& error);
    void DestroyTree(GameObject* root);
    void Fail(Operation& op, const std::string& error);

    std::filesystem::path scenesDir_;
    const TypeRegistry& types_;
    Resources& resources_;
    std::map<std::string, std::string> nameToPath_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Ref<Scene> active_;
    std::deque<Operation> ops_;
    std::vector<std::pair<int, LoadedListener>> loadedListeners_;
    int nextListenerId_ = 1;
    ParsedSceneCache parsed_;
    bool indexedRefs_ = true;
};

} // namespace velmo
