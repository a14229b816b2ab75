// Story progress: quests, items, collectibles, pages, achievements and their toasts, and the reporter to
// the platform's game services. Headless on the progress fixture (tests/fixtures/progress, scene Wheel).
#include "support/ScriptedGameServices.h"
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/flow/Flowchart.h"
#include "game/core/SessionData.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveDataFormat.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/VerevuvStoryLibrary.h"
#include "game/story/NotificationManager.h"
#include "game/story/QuestManager.h"
#include "game/story/VELMOMobileAchievementManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace velmo::test {
namespace {

// Keeps the paths in the order they were asked for, repeats included, so tests can count how often
// a sound was played.
struct Sounds : NullAudio {
    std::vector<std::string> played;
    void PlayOneShot(const std::string& path) override { played.push_back(path); }
};

// Builds a running game on the Wheel scene with a fresh session and scripted platform services.
// The order of the members matters when it is torn down: audio goes before the sounds it refers
// to, and the engine goes last.
struct ProgressRig {
    std::unique_ptr<TestEngine> te;
    // The engine owns the module; this pointer is good for as long as te lives.
    ScriptedGameServices* services = nullptr;
    Sounds sounds;
    std::unique_ptr<Registered<AudioService>> audio;

    explicit ProgressRig(std::function<void(ScriptedGameServices&)> script = {}) {
        te = std::make_unique<TestEngine>(std::string("progress"));
        // The cast is sound because the object handed over on this line is of exactly that type.
        // The module is added before the scene loads, so the reporter finds it at its start.
        services = static_cast<ScriptedGameServices*>(
            te->engine().AddModule(std::make_unique<ScriptedGameServices>()));
        // The script runs before the scene loads, because the silent sign-in happens at the start
        // and must already meet the scripted error.
        if (script) script(*services);
        std::string error;
        // An ASSERT returns from the function it stands in, which a constructor does not allow, so
        // a failed load is reported with EXPECT and its error text.
        EXPECT_TRUE(te->Scenes().LoadScene("Wheel", LoadSceneMode::Single, &error)) << error;
        auto pages = te->engine().GetResources().Load<VerevuvStoryLibrary>("FairyTales");
        Service<ProgressService>("'the test'")->InitStoryPages(pages);
        Service<ProgressService>("'the test'")->ReportStoredAchievements();
        VelmoMainManager::ResetGame(true, false);
        // The recorder comes in after loading and resetting, so sounds made by those are not in
        // the list and tests count from zero.
        audio = std::make_unique<Registered<AudioService>>(sounds);
        te->Step();
    }
    // Needs a current session, which the reset in the constructor provides.
    SessionData& Session() { return *VelmoMainManager::CurrentSessionData(); }
    // Starts a block and gives it one frame. A failed ASSERT leaves this method but not the test
    // that called it, so the test goes on and later checks may fail as well.
    void Run(const std::string& block) {
        Flowchart* fc = te->Scenes().Find("Story")->GetComponent<Flowchart>();
        ASSERT_TRUE(fc->ExecuteBlock(block)) << block;
        te->Step();
    }
    std::shared_ptr<QuestData> Quest(const std::string& key) { return QuestManager::GetQuestData(key); }
    // Counts the toasts still waiting. One that has already been taken out to be shown is no
    // longer in the number.
    size_t Toasts() { return NotificationManager::Instance()->QueueLength(); }
};

TEST(StoryProgress, QuestProgressCompletesOnceAtItsRequirementOnEveryListItStandsOn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        const char* quest;
        bool todo, bucket;
        std::vector<float> amounts;
        float progress; // of the first entry that holds it
        size_t toasts;
    };
    // Fetch needs 1 and Long needs 3, so Long at 1 + 2 = 3 is done while Long at 1 is not. Each
    // list that holds the quest gives a toast of its own on completion. A progress of -1 marks a
    // quest on no list, and the below-zero row uses -0.5 so that it cannot be mistaken for that.
    const Case cases[] = {
        {"one step done", "Fetch", true, false, {1}, 1, 1},
        {"a done quest never moves again", "Fetch", true, false, {1, 1}, 1, 1},
        {"landing on the requirement is done", "Long", true, false, {1, 2}, 3, 1},
        {"both lists, two toasts", "Fetch", true, true, {1}, 1, 2},
        {"on no list, nothing", "Fetch", false, false, {1}, -1, 0},
        {"not a number is refused", "Long", true, false, {1, nan}, 1, 0},
        {"added unchanged, even below zero", "Long", false, true, {-0.5f}, -0.5f, 0},
    };
    for (const Case& c : cases) {
        ProgressRig rig;
        auto quest = rig.Quest(c.quest);
        ASSERT_NE(quest, nullptr) << c.quest;
        // Adding to either list shows no toast here, as the rows expecting 0 prove. The numbers in
        // the table therefore come from completion alone.
        if (c.todo) QuestManager::AddQuestIntoTodoList(*quest, false);
        if (c.bucket) QuestManager::AddQuestIntoBucketList(*quest);
        for (float a : c.amounts)
            QuestManager::AddProgress(*quest, a);
        // Null when the quest stands on no list; the next line turns that into -1.
        const QuestSaveData* entry = QuestManager::GetQuestSaveData(*quest);
        EXPECT_EQ(entry ? entry->progress : -1.0f, c.progress) << c.name;
        EXPECT_EQ(rig.Toasts(), c.toasts) << c.name;
    }
}

TEST(StoryProgress, QuestCommandsAddOncePerKeyToTheToDoListAndBranchOnCompletion) {
    ProgressRig rig;
    rig.Run("TodoTwice");
    rig.Run("TodoSilent");
    rig.Run("BucketTwice");
    ASSERT_EQ(rig.Session().activeTodoList.size(), 2u);
    EXPECT_EQ(rig.Session().activeTodoList[0].key, "Fetch");
    EXPECT_EQ(rig.Session().activeTodoList[1].key, "Long");
    EXPECT_EQ(rig.Session().bucketList.size(), 2u) << "the bucket list takes no duplicate test";
    // The same block runs before and after the progress. One count for each message shows that it
    // took the other branch the second time.
    rig.Run("CheckFetch");
    rig.Run("Progress");
    rig.Run("CheckFetch");
    EXPECT_EQ(LogCapture::Count("Fetch not done"), 1);
    EXPECT_EQ(LogCapture::Count("Fetch done"), 1);
    // Clearing the to-do list must leave the bucket list with both of its entries.
    QuestManager::ClearTodoList();
    EXPECT_TRUE(rig.Session().activeTodoList.empty());
    EXPECT_EQ(rig.Session().bucketList.size(), 2u);
    // A command without its quest says so and lets the block go on.
    rig.Run("NoQuest");
    EXPECT_TRUE(LogCapture::Contains("has no quest; nothing added"));
    EXPECT_TRUE(LogCapture::Contains("went on without a quest"));
}

TEST(StoryProgress, ItemsCollectiblesAndPagesKeepTheirRules) {
    ProgressRig rig;
    SessionData& s = rig.Session();
    EXPECT_EQ(s.currentItemList, (std::vector<std::string>{"Stone", "Stone"})) << "starting copies";
    EXPECT_EQ(s.collectedItemList, (std::vector<std::string>{"Baton", "Ladder", "Stone"}));
    EXPECT_EQ(s.newItemList, (std::vector<std::string>{"Stone"}));
    rig.Run("CheckFruit");
    EXPECT_EQ(LogCapture::Count("has no fruit"), 1);
    for (int i = 0; i < 3; ++i)
        rig.Run("GiveApple");
    // Three apples given and one taken leave 2 held. The collected and new lists note the apple
    // once however often it is given, and taking one does not remove it from them. The sound
    // belongs to giving: three times, with none for the take.
    rig.Run("TakeApple");
    EXPECT_EQ(std::count(s.currentItemList.begin(), s.currentItemList.end(), "Apple"), 2);
    EXPECT_EQ(std::count(s.collectedItemList.begin(), s.collectedItemList.end(), "Apple"), 1);
    EXPECT_EQ(std::count(s.newItemList.begin(), s.newItemList.end(), "Apple"), 1);
    EXPECT_EQ(std::count(rig.sounds.played.begin(), rig.sounds.played.end(),
                         "event:/SFX/Generic/SFX_Item_Get_Short"),
              3);
    rig.Run("CheckFruit");
    EXPECT_EQ(LogCapture::Count("has the apple"), 1);
    // Two more takes use up the last apples, so the next check passes over the apple branch and
    // gets to the pear.
    rig.Run("TakeApple");
    rig.Run("TakeApple");
    rig.Run("GivePearSilently");
    rig.Run("CheckFruit");
    EXPECT_EQ(LogCapture::Count("has the pear"), 1) << "the else-if tests the item, not a global variable";
    // Kept as the base for the last check of this test. The few frames stepped from here on are
    // far shorter than the 4 s or so of one toast, so the queue does not shrink in between.
    const size_t itemToasts = rig.Toasts();
    EXPECT_GE(itemToasts, 2u) << "three apples, three toasts (one may already show)";

    rig.Run("Shell");
    rig.Run("Shell");
    EXPECT_EQ(s.collectedCollectibleList, (std::vector<std::string>{"Shell"}));
    EXPECT_EQ(s.newCollectibleList, (std::vector<std::string>{"Shell"}));
    rig.Run("Page");
    rig.Run("Page");
    rig.Run("PageOutside");
    // Pages are counted from 0, so the flag in the middle is page 1 of three. Collecting it again
    // changes nothing, and page 7 is refused with a message instead of making the list longer.
    EXPECT_EQ(s.collectedVerevuvStoryList, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(LogCapture::Contains("there is no page 7 (3 pages)"));
    EXPECT_EQ(rig.Toasts(), itemToasts + 2) << "one for the shell, one for the page";
}

TEST(StoryProgress, ToastsPlayOneAtATimeOnUnscaledTimeWhileTheGameIsPaused) {
    ProgressRig rig;
    // With the scale at 0 scaled time stands still, so a toast timed by it would never leave its
    // first state.
    TimeManager::Instance().SetMainTimeScaleMultiplier(0);
    NotificationManager& n = *NotificationManager::Instance();
    NotificationManager::AddNotificationTodoList();
    NotificationManager::AddNotificationInventory("Apple");
    NotificationManager::AddNotificationCollectible("Shell");
    struct Change {
        double at;
        NotificationManager::State state;
        std::string label;
    };
    std::vector<Change> changes;
    constexpr float DT = 0.02f;
    auto state = n.CurrentState();
    RectTransform* panel = n.notficationUI->rectTransform.Get();
    // Starts at a value that fails the check below, so a panel that never began to slide in is
    // noticed.
    float startX = 1;
    // 700 frames of 0.02 s are 14 s, enough for three toasts, the last of which ends at about 11.1
    // s.
    for (int f = 1; f <= 700; ++f) {
        rig.te->Step(1, DT);
        if (n.CurrentState() != state) {
            state = n.CurrentState();
            changes.push_back({f * DT, state, n.notficationUI->label->text});
            // Read in the frame in which the first toast begins, before the panel has moved in.
            // Later toasts do not overwrite it.
            if (state == NotificationManager::State::AnimateIn && changes.size() == 1)
                startX = panel->anchoredPosition.x;
        }
    }
    using S = NotificationManager::State;
    // Starts a frame apart where a timer runs out: a toast every 4 s and a frame or two.
    const std::vector<std::pair<double, S>> expected = {
        {0.02, S::AnimateIn},           {0.52, S::WaitingAnimationOut}, {2.54, S::AnimateOut},
        {3.04, S::WaitingForQueue},     {4.06, S::AnimateIn},           {4.56, S::WaitingAnimationOut},
        {6.58, S::AnimateOut},          {7.08, S::WaitingForQueue},     {8.10, S::AnimateIn},
        {8.60, S::WaitingAnimationOut}, {10.62, S::AnimateOut},         {11.12, S::WaitingForQueue}};
    // A toast makes four changes: 0.5 s in, 2 s waiting, 0.5 s out and 1 s before the next. Three
    // toasts make 12, and the labels of their starts are at 0, 4 and 8. A different count has to
    // stop the test, as those indexes would be wrong or out of range.
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // 2.5 frames, or 0.05 s, allow for the frames added each time a timer runs out.
        EXPECT_NEAR(changes[i].at, expected[i].first, 2.5 * DT) << i;
        EXPECT_EQ(changes[i].state, expected[i].second) << i;
    }
    EXPECT_EQ(changes[0].label, "Global/newObjective");
    EXPECT_EQ(changes[4].label, "Apple");
    EXPECT_EQ(changes[8].label, "Shell");
    EXPECT_LT(startX, -10.0f) << "the panel starts one width outside the left edge";
    EXPECT_EQ(Time::timeScale, 0) << "still paused";
    // The objective and the collectible play their sounds; the item toast is silent.
    EXPECT_EQ(rig.sounds.played.size(), 2u);
}

TEST(StoryProgress, TheReporterDropsReportsWhileSignedOutAndReportsEverythingStoredAtEachSignIn) {
    ProgressRig rig([](ScriptedGameServices& s) { s.signInError = "no network"; });
    ScriptedGameServices& s = *rig.services;
    rig.te->Step();
    EXPECT_EQ(s.signIns, (std::vector<bool>{false})) << "a silent sign-in at start";
    EXPECT_TRUE(LogCapture::Contains("Failed login with error : no network"));

    rig.Run("Earn");
    rig.Run("Earn");
    // Bound by reference to the save's own list, so the push_back further down changes what the
    // reporter will read.
    auto& stored = VelmoSaveManager::Instance().mainData.UnlockedAchievements();
    EXPECT_EQ(stored, (std::vector<std::string>{"First"})) << "earned once";
    EXPECT_TRUE(s.reported.empty()) << "signed out: nothing reported";
    // A new unlock reached the main file at once.
    std::ifstream in(VelmoSaveManager::Instance().mainFilePath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    VelmoSaveData onDisk;
    std::string error;
    ASSERT_TRUE(VelmoSaveDataFormat::Decode(bytes, onDisk, error)) << error;
    EXPECT_EQ(onDisk.UnlockedAchievements(), stored);

    // The player signs in later: what was earned meanwhile is reported then, answered a frame after.
    s.failingIds = {"ach.second"};
    stored.push_back("Second");
    s.ChangeStatus({PlatformGameServices::AuthStatus::Authenticated, "", "Tester"});
    EXPECT_TRUE(s.reported.empty()) << "nothing happens before the next frame";
    rig.te->Step();
    // Both go out in the order they were earned, under the platform's ids instead of the stored
    // names. The answers are not there yet; the next step brings them, which is why the success
    // message is denied first and expected afterwards.
    EXPECT_EQ(s.reported, (std::vector<std::string>{"ach.first", "ach.second"}));
    EXPECT_TRUE(LogCapture::Contains("Auth status: Authenticated"));
    EXPECT_TRUE(LogCapture::Contains("Local player: Tester"));
    EXPECT_FALSE(LogCapture::Contains("Request to submit progress finished successfully : ach.first"));
    rig.te->Step();
    EXPECT_TRUE(LogCapture::Contains("Request to submit progress finished successfully : ach.first"));
    EXPECT_TRUE(LogCapture::Contains(
        "Request to submit progress ach.second failed with error. Error: scripted failure"));

    // Signed in, each unlock reports again, whether new or not.
    rig.Run("Earn");
    // First is already stored, but being signed in is enough to report it again: the two from the
    // sign-in and this one make 3.
    EXPECT_EQ(s.reported.back(), "ach.first");
    EXPECT_EQ(s.reported.size(), 3u);
    // The view opens within the call, while the message that it closed needs another frame.
    VELMOMobileAchievementManager::Instance()->OpenAchievement();
    EXPECT_EQ(s.viewsShown, 1);
    rig.te->Step();
    EXPECT_TRUE(LogCapture::Contains("Achievements view closed"));
}

TEST(StoryProgress, SignedOutTheAchievementsButtonAsksToSignIn) {
    ProgressRig rig([](ScriptedGameServices& s) { s.signInError = "cancelled"; });
    rig.te->Step();
    VELMOMobileAchievementManager::Instance()->OpenAchievement();
    // false is the silent try at the start, true the one the button asks for. With the second try
    // cancelled as well, no view may open.
    EXPECT_EQ(rig.services->signIns, (std::vector<bool>{false, true}));
    EXPECT_EQ(rig.services->viewsShown, 0);
}

} // namespace
} // namespace velmo::test
