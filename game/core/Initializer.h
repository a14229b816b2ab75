#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/VerevuvStoryLibrary.h"

#include <filesystem>
#include <memory>
#include <string>

namespace velmo {

// The start-up scene's controller: creates and initialises the managers over three frames, applies the
// stored language (or lets the player choose one on a first start), resets the game and then returns to
// the scene that bounced here, or goes to the next scene directly (exhibition builds) or after the splash.
class Initializer : public Component {
public:
    Ref<GameObject> splashScreen;
    std::string nextScene;
    Ref<GameObject> chooseLanguageScreen;
    std::shared_ptr<VerevuvStoryLibrary> verevuvStoryLibrary;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("splashScreen", splashScreen);
        v("nextScene", nextScene);
        v("chooseLanguageScreen", chooseLanguageScreen);
        v("verevuvStoryLibrary", verevuvStoryLibrary);
    }

    // Moves on to `nextScene` (the splash sequence's completion).
    void GoToNextScreen();

    // Deletes every file and folder inside the cache folder; links are removed, never followed. Refuses a
    // folder that is itself a link or not a folder. Returns how many entries were removed.
    static int ClearCacheFolder(const std::filesystem::path& cacheDir);

protected:
    void Start() override;

private:
    Routine Init();
    Routine Loading();
    Routine MoveAfterTexts(std::string scene);

    double onlineTextsAsked_ = 0; // unscaled time the online text update was started
};

} // namespace velmo
