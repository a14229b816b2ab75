// Start-up from the boot scene, the guard that bounces a game started elsewhere, and the start-up rules.
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/platform/FramePacer.h"
#include "game/core/DisplayTiming.h"
#include "game/core/Initializer.h"
#include "game/core/SceneLoad.h"
#include "game/core/TonvekLoaderState.h"
#include "game/core/VariableAsset.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::TempDir;
using velmo::test::TestEngine;

namespace {

// Records the start-up's calls into the subsystems it drives.
struct StartUpRecorder : ProgressService, LocalizationService, InputService, StartupScreenService {
    // Refers to the fixture's list, which is therefore declared before the recorder.
    std::vector<std::string>& calls;
    std::function<bool()> mainFileWritten;
    mutable int onlineFrames = 3;
    explicit StartUpRecorder(std::vector<std::string>& c) : calls(c) {}
    void InitStoryPages(std::shared_ptr<VerevuvStoryLibrary> library) override {
        calls.push_back("story pages " + (library ? library->Name() : std::string("none")));
    }
    void ReportStoredAchievements() override { calls.push_back("achievements"); }
    int PageLibraryLength() const override { return 0; }
    void InitStartingItems(SessionData&) override {}
    QuestSaveData NewQuest(const std::string& key) override { return {key, 0}; }
    void UnlockAchievement(const std::string&) override {}
    void Init() override { calls.push_back("localisation"); }
    void StartOnlineUpdate() override { calls.push_back("online update"); }
    // Counts down on each question: 3, 2 and 1 answer true and 0 answers false, so start-up has to
    // keep asking until the update ends. The method is const, hence the mutable counter.
    bool OnlineUpdateRunning() const override { return onlineFrames-- > 0; }
    void SetActiveLanguage(const std::string&) override {
        calls.push_back("language");
        auto& lang = VelmoSaveManager::Instance().mainData.activeLanguage;
        // Fills in "en" only when nothing is stored, so a test's stored "fr" stays.
        if (!lang) lang = "en";
    }
    void ClearInputState() override {}
    void LoadBindings(const std::string&) override { calls.push_back("item tables"); }
    // Notes whether MainData.sav exists at the moment of the call. done() runs at once, as if the
    // player had chosen without delay, so start-up can go straight on.
    void ShowLanguageChooser(GameObject*, std::function<void()> done) override {
        calls.push_back(mainFileWritten() ? "chooser after the main file" : "chooser before the main file");
        done();
    }
    void HideLanguageChooser(GameObject* chooser) override {
        calls.push_back(std::string("hide ") + (chooser ? chooser->name : "none"));
    }
    void StartSplash(GameObject* splash, std::function<void()> done) override {
        calls.push_back(std::string("splash ") + (splash ? splash->name : "none"));
        done();
    }
};

struct StartUp : ::testing::Test {
    std::unique_ptr<TestEngine> te;
    std::vector<std::string> calls;
    StartUpRecorder recorder{calls};
    // shared_ptr<void> lets one list hold registrations of four different types, and each is still
    // destroyed as its own type.
    std::vector<std::shared_ptr<void>> registered;

    FramePacer pacer{nullptr, 1.0 / 60.0};

    void SetUp() override {
        EngineSetupOptions options;
        options.pacer = &pacer;
        pacer.SetTiming(0, 0); // start-up sets its own
        te = std::make_unique<TestEngine>("rooms-startup", std::move(options));
        // Deleted before the new manager is made, so a test begins with no main file on disk and
        // the chooser can tell whether start-up has written one.
        std::filesystem::remove(te->engine().Config().dataDir / "MainData.sav");
        VelmoSaveManager::InitNewInstance();
        recorder.mainFileWritten = [this] {
            return std::filesystem::exists(te->engine().Config().dataDir / "MainData.sav");
        };
        registered = {std::make_shared<test::Registered<ProgressService>>(recorder),
                      std::make_shared<test::Registered<LocalizationService>>(recorder),
                      std::make_shared<test::Registered<InputService>>(recorder),
                      std::make_shared<test::Registered<StartupScreenService>>(recorder)};
    }
    // Ends the registrations while the engine and the recorder still exist, then the engine while
    // the pacer it was given still exists. Left to the destructor, the members would go in reverse
    // order, pacer before te.
    void TearDown() override {
        registered.clear();
        te.reset();
    }
    // Looks before each step, so a line already logged costs no frame, and once more after the
    // last step. 600 frames are ten seconds at 60 a second.
    bool StepUntilLogged(const char* text, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (LogCapture::Contains(text)) return true;
            te->Step();
        }
        return LogCapture::Contains(text);
    }
};

} // namespace

TEST_F(StartUp, RunsFromTheBootSceneThroughStartUpToTheNextScene) {
    ASSERT_TRUE(te->Scenes().LoadScene("Boot"));
    ASSERT_TRUE(StepUntilLogged("title reached"));
    // Gets one entry for every captured line that begins with a listed text, so the comparison
    // fails on a wrong order, a missing stage or one that is logged twice.
    std::vector<std::string> order;
    const char* texts[] = {"YieldInit STARTED", "All Banks loaded!", "All sample data loaded!",
                           "Flowchart runtime", "Initialized",       "title reached"};
    for (auto& line : LogCapture::Lines())
        for (const char* t : texts)
            if (line.text.starts_with(t)) order.push_back(t);
    EXPECT_EQ(order, std::vector<std::string>(std::begin(texts), std::end(texts)));
    const std::vector<std::string> expected = {
        "story pages Tales", "achievements",  "localisation", "item tables",
        "hide Chooser",      "online update", "language",     "chooser after the main file",
        "splash Splash"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(TonvekLoaderState::Loaded());
    EXPECT_TRUE(VelmoMainManager::HasInitialized());
    EXPECT_EQ(te->Scenes().GetActiveScene()->Name(), "Title");
    EXPECT_EQ(SceneLoad::PrevScene(), "Initializer");
    EXPECT_EQ(VelmoSaveManager::Instance().mainData.activeLanguage.value_or(""), "en");
    EXPECT_EQ(pacer.VSyncCount(), DisplayTiming::VSyncCountFor(DisplayTiming::CurrentRefreshRate()));
    EXPECT_EQ(pacer.TargetFrameRate(), DisplayTiming::TARGET_FRAME_RATE);
}

TEST_F(StartUp, AStoredLanguageSkipsTheChooserAndExhibitionBuildsSkipTheSplash) {
    // Stored and saved before Boot loads, so start-up finds a language and has no reason to ask
    // for one.
    VelmoSaveManager::Instance().mainData.activeLanguage = "fr";
    VelmoSaveManager::Instance().SaveMainData();
    // An exhibition build's switch, as its content would ship it.
    te->engine().GetResources().Load<VariableBoolAsset>("GlobalVariable/general_isExpoBuild")->value = true;
    ASSERT_TRUE(te->Scenes().LoadScene("Boot"));
    ASSERT_TRUE(StepUntilLogged("title reached"));
    for (auto& c : calls) {
        EXPECT_FALSE(c.starts_with("chooser")) << c;
        EXPECT_FALSE(c.starts_with("splash")) << c;
    }
}

TEST_F(StartUp, AGameStartedInARoomIsBouncedThroughStartUpAndComesBack) {
    Scene* room = te->Scenes().LoadScene("Room");
    ASSERT_TRUE(room);
    // The roots are off as soon as LoadScene returns, so the room's objects do not act before
    // start-up has run.
    for (GameObject* root : room->RootObjects())
        EXPECT_FALSE(root->ActiveSelf()) << root->name;
    // 3 frames are 0.05 s, half of the wait.
    te->Step(3);
    EXPECT_EQ(te->Scenes().GetActiveScene()->Name(), "Room") << "the move waits 0.1 s";
    ASSERT_TRUE(StepUntilLogged("Initialized"));
    ASSERT_TRUE(StepUntilLogged("room reached"));
    EXPECT_EQ(te->Scenes().GetActiveScene()->Name(), "Room");
    // Looked up again, since this is the room loaded after the bounce and not the one that room
    // points to.
    Scene* back = te->Scenes().GetActiveScene();
    EXPECT_TRUE(back->Find("Story")->ActiveSelf());
    for (auto& c : calls)
        EXPECT_FALSE(c.starts_with("splash")) << "a bounce returns without the splash";
    // Exactly one: the second arrival finds the game initialised and must not bounce again.
    EXPECT_EQ(LogCapture::Count("Not initialized: back to start-up from 'Room'"), 1);
}

// The count is screen refreshes per frame, so 144 Hz with 3 gives 48 frames a second, 90 with 2
// gives 45 and 120 with 2 gives 60. A rate of 0 must still yield 1.
TEST(StartUpRules, VerticalSyncFollowsTheRefreshRate) {
    const std::pair<int, int> cases[] = {{30, 1}, {45, 1},  {46, 1},  {60, 1},
                                         {90, 2}, {120, 2}, {144, 3}, {0, 1}};
    for (auto [hz, count] : cases)
        EXPECT_EQ(DisplayTiming::VSyncCountFor(hz), count) << hz;
}

TEST(StartUpRules, TheCacheWipeStaysInsideItsFolderAndFollowsNoLinks) {
    TempDir dir("cache");
    const auto cache = dir.path / "cache", outside = dir.path / "outside";
    std::filesystem::create_directories(cache / "sub" / "deeper");
    std::filesystem::create_directories(outside);
    std::ofstream(cache / "a.bin") << "x";
    std::ofstream(cache / "sub" / "deeper" / "b.bin") << "y";
    std::ofstream(outside / "keep.txt") << "keep";
    std::filesystem::create_directory_symlink(outside, cache / "link");
    std::filesystem::create_directory_symlink(cache, dir.path / "cache-link");

    EXPECT_EQ(Initializer::ClearCacheFolder(dir.path / "cache-link"), 0)
        << "a linked cache folder is refused";
    EXPECT_TRUE(std::filesystem::exists(cache / "a.bin"));
    // Five entries go, a.bin, b.bin, link and the folders sub and deeper, yet the result is 3, so
    // it does not count everything removed. The link itself goes, and what it points to stays.
    EXPECT_EQ(Initializer::ClearCacheFolder(cache), 3);
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
    // A missing folder gives 0 just as the refused link does, so the result does not tell the two
    // apart.
    EXPECT_EQ(Initializer::ClearCacheFolder(dir.path / "missing"), 0);
}
