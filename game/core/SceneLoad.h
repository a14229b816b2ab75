#pragma once
#include "engine/core/Component.h"
#include "engine/core/KeptSingleton.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "game/core/GameContext.h"
#include "game/core/OverlayImage.h"
#include "game/core/SceneLoadSetting.h"

#include <memory>
#include <string>

namespace velmo {

struct SceneOperation;

// The one pipeline of every scene change, on an overlay kept across scene loads (the first loader wins).
// A request covers the screen, passes through "LoadingScene" so the old room is gone before the new one
// loads, switches the chapter's objects on, places the player, brings back the navigator and follower,
// records the room's save point (and autosaves when asked), uncovers the screen and, one frame later, tells
// the flowcharts where the player came from. One change at a time.
class SceneLoad : public Component {
public:
    using FadeType = SceneLoadFadeType;

    struct SceneName {
        static constexpr const char* Initializer = "Initializer";
        static constexpr const char* LoadingScene = "LoadingScene";
        static constexpr const char* MainMenu = "MainMenu";
        static constexpr const char* BaseCamp = "BaseCamp";
        static constexpr const char* ThankYouScene = "ThankYouScene";
    };
    static constexpr float EYE_TIME = 0.75f;
    static constexpr float RIFT_COVER_TIME = 3.85f;
    static constexpr float RIFT_UNCOVER_TIME = 1;
    static constexpr float LOADING_ANIM_FADE = 0.1f;
    static constexpr const char* RIFT_STATE = "DimensionalRift";
    // Shown for a few seconds when the autosave of a room change did not reach the disk.
    static constexpr const char* AUTOSAVE_FAILED = "The game could not be saved.";

    Ref<OverlayImage> fader;
    Ref<OverlayImage> border;
    Ref<OverlayImage> borderTop;
    Ref<OverlayImage> borderBot;
    Ref<OverlayImage> loadingAnim;
    Ref<Animator> animator;
    std::string riftDiveSFX;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("fader", fader);
        v("border", border);
        v("borderTop", borderTop);
        v("borderBot", borderBot);
        v("loadingAnim", loadingAnim);
        v("animator", animator);
        v("riftDiveSFX", riftDiveSFX);
    }

    static SceneLoad* Instance() { return KeptSingleton<SceneLoad>::Get(); }
    bool IsLoading() const { return isLoading_; }
    bool OneFrameAfterIsLoadingFalse() const { return oneFrameAfterIsLoadingFalse_; }
    static const std::string& PrevScene() { return Run().prevScene; }
    // True while any change runs: the loader's pipeline, or a whole load made without a loader.
    static bool AnyChangeRunning();

    // Starts a change; false (logged, nothing else done) while another change runs. Without a loader the
    // target scene is loaded whole, the request's callbacks run once it is there, and nothing else of the
    // pipeline happens.
    static bool MoveScene(const SceneLoadSetting& setting, bool autoSave);

    // The pipeline and its pieces (routines of the loader).
    Routine LoadAsync(SceneLoadSetting setting, bool autoSave);
    Routine LoadAndUnload(std::string sceneName, bool checkForChapterObjectContainer, bool waitForUnloading);
    Routine FadeOut(float timer);
    Routine FadeIn(float timer);
    // Every chapter container of the loaded scenes is switched on exactly when its chapter is the current.
    static void CheckForChapterObjectContainer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFaderColor(Color c);
    // False when the request could not be followed and the player stands at a fallback place.
    bool PlacePlayer(const SceneLoadSetting& setting);
    void RecordRoom(bool autoSave);

    // One run's: the scene left by the last change, and a whole load made without a loader.
    struct RunState {
        std::string prevScene;
        std::shared_ptr<SceneOperation> wholeLoad;
    };
    static RunState& Run();

    bool isLoading_ = false;
    bool oneFrameAfterIsLoadingFalse_ = true;
};

} // namespace velmo
