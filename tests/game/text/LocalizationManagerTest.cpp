/*
 * Checks how terms and say lines follow the active language, and when the online refresh runs. The
 * fixture loads small scenes whose Chat flowchart holds a line, changes the language and reads the
 * line's text back. Init comes before the language is set, and a line keeps its authored text when
 * no translation reaches it. Language, save data and the global flowchart are shared, so the order
 * of the calls within a test matters.
 */
#include "support/TestEngine.h"

#include "engine/flow/Command.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/Localizable.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/VelmoSaveManager.h"
#include "game/text/LocalizationManager.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {
// A stand-in for a say line: a localisable text with the say command's string id.
struct TestLine : Command, Localizable {
    // Holds the authored text at first; localisation writes over it through SetStandardText, so
    // the tests read this field to see what a player would.
    std::string text;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("text", text);
    }
    // With the flowchart id intro and the item 4 this gives "SAY.intro.4.", including the last
    // dot. The scene is not part of it, so two scenes can have the same id.
    std::string GetStringId() const override {
        return "SAY." + GetFlowchart()->localizationId + "." + std::to_string(ItemId()) + ".";
    }
    std::string GetStandardText() const override { return text; }
    void SetStandardText(const std::string& t) override { text = t; }
};

// The command type is registered in the constructor, before a test loads a scene, because the Chat
// flowcharts contain it.
struct TextLocalization : ::testing::Test {
    velmo::test::TestEngine te{"text-loc"};
    TextLocalization() { te.Types().Register<TestLine>("TestLine"); }
    // Reads the first TestLine of the scene's Chat. The scene must be loaded; at(0) throws when
    // the flowchart has no such line.
    std::string Line(const char* scene) {
        Scene* s = te.Scenes().GetSceneByName(scene);
        std::vector<TestLine*> lines;
        s->Find("Chat")->GetComponent<Flowchart>()->GetCommands(lines);
        return lines.at(0)->text;
    }
};
} // namespace

TEST_F(TextLocalization, TermsBeforeAndAfterInit) {
    // Before Init there is no text to find, so the term itself comes back as category/key. A null
    // key gives an empty string.
    EXPECT_EQ(LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey::newGame), "Global/newGame");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue(static_cast<const LocalizationKey*>(nullptr)), "");
    LocalizationManager::Init();
    LocalizationManager::SetActiveLanguage("Japanese");
    EXPECT_TRUE(LogCapture::Contains("SetActiveLanguage1_Japanese"));
    EXPECT_EQ(LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey::newGame), "ニューゲーム");
    // An unknown term is still answered with its own name after Init, so a missing translation
    // shows up on the screen instead of a blank.
    EXPECT_EQ(LocalizationManager::GetLocalizedValue(LocalizationCategory::Quest, "findTheKey"),
              "Quest/findTheKey");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue(
                  LocalizationManager::GetLocalizationKey(LocalizationGlobalKey::newGame).get()),
              "ニューゲーム");
    EXPECT_EQ(VelmoSaveManager::Instance().mainData.activeLanguage, std::optional<std::string>("Japanese"));
    EXPECT_FLOAT_EQ(LocalizationManager::GetActiveLanguageData()->fontSizeMultiplier, 1.2f);
    // An index outside the list, below or above it, falls back to 0, which is English. An unknown
    // name, as tried below, ends there too.
    for (int bad : {-3, 2, 99}) {
        LocalizationManager::SetActiveLanguage(bad);
        EXPECT_EQ(LocalizationManager::ActiveLanguageIndex(), 0) << bad;
    }
    LocalizationManager::SetActiveLanguage("Klingon");
    EXPECT_EQ(LocalizationManager::ActiveLanguage(), "English");
}

TEST_F(TextLocalization, SayLinesComeFromEachFlowchartsOwnCategory) {
    LocalizationManager::Init();
    LocalizationManager::SetActiveLanguage("English");
    te.Scenes().LoadScene("SceneA");
    te.Scenes().LoadScene("SceneB", LoadSceneMode::Additive);
    // Same localisation id in two scenes: each reads its own scene's category.
    EXPECT_EQ(Line("SceneA"), "Hello from A");
    EXPECT_EQ(Line("SceneB"), "Hello from B");
    // The scenes are not loaded again, so the change of language itself has to rewrite the lines
    // that are already there.
    LocalizationManager::SetActiveLanguage("Japanese");
    EXPECT_EQ(Line("SceneA"), "Aからこんにちは");
    EXPECT_EQ(Line("SceneB"), "authored"); // no Japanese line: the authored one, not the English one
}

TEST_F(TextLocalization, AFlowchartsOwnCategoryComesBeforeTheDerivedOne) {
    LocalizationManager::Init();
    LocalizationManager::SetActiveLanguage("English");
    te.Scenes().LoadScene("SceneC"); // its Chat names SceneA's category, not "SceneC_Chat"
    // The line is SceneA's text although SceneA is not loaded: the category named on the flowchart
    // decides, not the scene it stands in.
    EXPECT_EQ(Line("SceneC"), "Hello from A");
    LocalizationManager::SetActiveLanguage("Japanese");
    EXPECT_EQ(Line("SceneC"), "Aからこんにちは");
}

TEST_F(TextLocalization, LanguagesReachFlowchartsOnlyWhereAScenesLocalisationComponentIs) {
    LocalizationManager::Init();
    te.Scenes().LoadScene("SceneD"); // no flowchart localisation component
    LocalizationManager::SetActiveLanguage("Japanese");
    EXPECT_EQ(Line("SceneD"), "authored");
    // One in any loaded scene fills every loaded flowchart.
    te.Scenes().LoadScene("SceneA", LoadSceneMode::Additive);
    // The language was set before SceneA came in. Loading its component is enough to bring
    // SceneD's line up to date, without another change of language.
    EXPECT_EQ(Line("SceneD"), "Dからこんにちは");
    LocalizationManager::SetActiveLanguage("English");
    EXPECT_EQ(Line("SceneD"), "Hello from D");
}

TEST_F(TextLocalization, SwitchedOffLocalisationKeepsAuthoredLinesUntilALanguageChange) {
    LocalizationManager::Init();
    LocalizationManager::SetActiveLanguage("English");
    // Set before the scene loads, since loading is the moment at which the lines would be filled.
    GlobalFlowchart::GetFlowchart()->SetBooleanVariable("general_enableLocalization", false);
    te.Scenes().LoadScene("SceneA");
    EXPECT_EQ(Line("SceneA"), "authored");
    // English is active already and the switch is still off, yet asking for the language
    // explicitly fills the lines.
    LocalizationManager::SetActiveLanguage("English");
    EXPECT_EQ(Line("SceneA"), "Hello from A");
}

TEST_F(TextLocalization, OnlineRefreshOnlyAfterAnUpdateAndAlwaysEnds) {
    LocalizationManager::Init();
    // A reference into the save data, so the versions set below are the ones the refresh compares
    // with the app's.
    auto& main = VelmoSaveManager::Instance().mainData;
    main.version = te.engine().Config().appVersion; // same version: straight on
    LocalizationManager::StartDownloadingLanguage();
    EXPECT_FALSE(LocalizationManager::IsDownloadingLanguage());
    EXPECT_FALSE(LogCapture::Contains("DOWNLOAD NEW LOCALIZATION"));

    main.version.reset(); // a fresh installation counts as "0": the source refreshes (it has no URL here)
    LocalizationManager::StartDownloadingLanguage();
    EXPECT_TRUE(LocalizationManager::IsDownloadingLanguage());
    EXPECT_TRUE(LogCapture::Contains("DOWNLOAD NEW LOCALIZATION"));
    // Stops as soon as the refresh is over. The limit of 10 frames turns a refresh that never ends
    // into a failed check instead of a test that hangs.
    for (int i = 0; i < 10 && LocalizationManager::IsDownloadingLanguage(); ++i)
        te.Step();
    EXPECT_FALSE(LocalizationManager::IsDownloadingLanguage());
    EXPECT_EQ(LogCapture::Count("Download finished"), 1);
}
