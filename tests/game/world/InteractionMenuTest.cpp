// The option wheel: its option list, index and wrap, the choice and its fallbacks, the pause it holds,
// keys and taps, the NPC held for a talk. Headless on the progress fixture (tests/fixtures/progress, scenes
// Wheel and Patrol).
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/SessionData.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/InteractableObject.h"
#include "game/world/InteractionMenu.h"
#include "game/world/NPCController.h"
#include "game/world/PlayerController.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {
namespace {

using T = InteractionOptionType;

struct Sounds : NullAudio {
    std::vector<std::string> played;
    void PlayOneShot(const std::string& path) override { played.push_back(path); }
};

struct WheelRig {
    std::unique_ptr<TestEngine> te;
    Sounds sounds;
    std::unique_ptr<Registered<AudioService>> audio;

    explicit WheelRig(const std::string& script = "", const std::string& scene = "Wheel") {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Parse(script, error)) << error;
        te = std::make_unique<TestEngine>(std::string("progress"), std::move(options));
        EXPECT_TRUE(te->Scenes().LoadScene(scene, LoadSceneMode::Single, &error)) << error;
        te->Step();
        VelmoMainManager::ResetGame(true, false);
        audio = std::make_unique<Registered<AudioService>>(sounds);
    }
    InteractableObject& Obj(const std::string& name) {
        return *te->Scenes().Find(name)->GetComponent<InteractableObject>();
    }
    void Carry(std::vector<std::string> items) {
        VelmoMainManager::CurrentSessionData()->currentItemList = items;
    }
    InteractionMenu& Open(const std::string& name, const std::vector<T>& options, bool cancel = true) {
        InteractionMenu* m = InteractionMenu::Instance();
        EXPECT_NE(m, nullptr);
        m->Open(Obj(name), options, cancel);
        return *m;
    }
    static std::vector<std::string> Names(const InteractionMenu& m) {
        std::vector<std::string> out;
        for (auto& o : m.OptionList())
            out.push_back(o.name);
        return out;
    }
};

TEST(WorldInteractionMenu, TheOptionListFollowsItsOrderAndAlwaysEndsEmpty) {
    struct Case {
        std::vector<T> options;
        std::vector<std::string> items;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{T::Talk}, {}, {"Talk", "None", "None", "None", "None"}},
        {{T::Examine, T::Item}, {"Apple", "Pear"}, {"Examine", "Apple", "Pear", "None", "None"}},
        // Not last: the items come again at the end.
        {{T::Item, T::Examine}, {"Apple", "Pear"}, {"Apple", "Pear", "Examine", "Apple", "Pear", "None"}},
        {{T::Talk, T::Examine, T::Interact},
         {"Apple", "Pear", "Stone", "Apple"},
         {"Talk", "Examine", "Interact", "Apple", "Pear", "Stone", "Apple", "None"}},
        {{}, {}, {"None", "None", "None", "None", "None"}},
    };
    WheelRig rig;
    for (const Case& c : cases) {
        rig.Carry(c.items);
        InteractionMenu& m = rig.Open("A", c.options);
        EXPECT_EQ(WheelRig::Names(m), c.expected)
            << c.expected.front() << " ... (" << c.expected.size() << ")";
        m.Close();
    }
}

TEST(WorldInteractionMenu, OpensOnTheLastChoiceStepsBackFromAnEmptyEntryAndWraps) {
    WheelRig rig;
    rig.Carry({});
    InteractionMenu& m = rig.Open("A", {T::Talk, T::Examine});
    EXPECT_EQ(m.CurrentIndex(), 0);
    m.TurnRight();
    EXPECT_EQ(m.CurrentInteraction()->name, "Examine");
    m.Close();
    // Another object, another order: the last name is found again.
    rig.Open("B", {T::Examine, T::Talk});
    EXPECT_EQ(m.CurrentIndex(), 0);
    EXPECT_EQ(m.CurrentInteraction()->name, "Examine");
    // Left from the first entry wraps to the last; the slots show the options around the selection.
    m.TurnLeft();
    EXPECT_EQ(m.CurrentIndex(), 4);
    EXPECT_EQ(m.LastInteractionName(), "None");
    m.Close();
    rig.Open("A", {T::Talk});
    EXPECT_EQ(m.CurrentIndex(), 0) << "the empty entry last turned to steps back to Talk";
    EXPECT_EQ(m.CurrentInteraction()->name, "Talk");

    for (auto [index, expected] : std::vector<std::pair<int, int>>{{-1, 4}, {5, 0}, {-6, 4}, {12, 2}})
        EXPECT_EQ(m.GetNeutralizedIndex(index), expected) << index;
    // Opened again while its slots still slide: they slide back to where they rested, not where they were.
    std::vector<Vec3> resting;
    for (auto& slot : m.optionUIArr)
        resting.push_back(slot->startingPosition);
    m.TurnRight();
    m.Close();
    rig.Open("A", {T::Talk});
    for (size_t i = 0; i < resting.size(); ++i)
        EXPECT_EQ(m.optionUIArr[i]->startingPosition, resting[i]) << "slot " << i;
    rig.te->Step(30);
    for (size_t i = 0; i < resting.size(); ++i)
        EXPECT_EQ(m.optionUIArr[i]->transform().localPosition, resting[i]) << "slot " << i;
    const auto talkIcon = m.OptionList()[0].icon;
    ASSERT_NE(talkIcon, nullptr);
    EXPECT_EQ(m.optionUIArr[InteractionMenu::SELECTED_SLOT]->iconObject->sprite, talkIcon);
    EXPECT_EQ(m.optionUIArr[0]->iconObject->sprite, nullptr) << "slot 0 shows entry 3, an empty one";
}

TEST(WorldInteractionMenu, AnItemNobodyTakesFallsBackToTheObjectThenToTheGame) {
    struct Case {
        std::string object, heard;
    };
    const Case cases[] = {{"A", "A took the apple"},
                          {"B", "B has nothing for items"},
                          {"C", "C cannot use that"},
                          {"D", "nobody can use that"}};
    const char* all[] = {"A took the apple", "B has nothing for items", "C cannot use that",
                         "nobody can use that"};
    for (const Case& c : cases) {
        WheelRig rig;
        rig.Carry({"Apple"});
        InteractionMenu& m = rig.Open(c.object, {T::Item});
        ASSERT_EQ(m.CurrentInteraction()->name, "Apple");
        m.Confirm();
        rig.te->Step(2);
        for (const char* line : all)
            EXPECT_EQ(LogCapture::Count(line), line == c.heard ? 1 : 0) << c.object << ": " << line;
        EXPECT_FALSE(m.IsOpen());
        EXPECT_EQ(rig.sounds.played.back(), InteractionMenu::SELECT_SOUND);
    }
}

TEST(WorldInteractionMenu, HoldsThePauseAndCancelRaisesItsEventOnceAndGivesBackTheStorysTimeScale) {
    WheelRig rig;
    rig.Carry({});
    TimeManager::Instance().SetSecondaryTimeScaleMultiplier(0.5f);
    InteractionMenu& m = rig.Open("A", {T::Talk}, /*cancel=*/false);
    EXPECT_TRUE(VelmoMainManager::NeedToPauseGame());
    EXPECT_EQ(Time::timeScale, 0);
    // Without cancel, neither Cancel nor Confirm on an empty entry closes it.
    m.Cancel();
    m.TurnRight();
    m.Confirm();
    rig.te->Step(2);
    EXPECT_TRUE(m.IsOpen());
    m.Close();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f) << "the multiplier the story set comes back";

    rig.Open("A", {T::Talk});
    m.TurnRight();
    m.Confirm(); // an empty entry: a cancel
    rig.te->Step(2);
    EXPECT_FALSE(m.IsOpen());
    EXPECT_FALSE(VelmoMainManager::NeedToPauseGame());
    EXPECT_EQ(LogCapture::Count("wheel cancelled"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_EQ(rig.sounds.played,
              (std::vector<std::string>{InteractionMenu::OPEN_SOUND, InteractionMenu::SCROLL_SOUND,
                                        InteractionMenu::OPEN_SOUND, InteractionMenu::SCROLL_SOUND,
                                        InteractionMenu::CANCEL_SOUND}));
}

TEST(WorldInteractionMenu, UnderAnOpenPauseMenuItTakesNoKeysAndClosingLeavesTheGamePaused) {
    WheelRig rig("3 key Right down\n4 key Right up\n");
    rig.Carry({});
    NullPauseMenu pause;
    pause.open = true;
    Registered<PauseMenuService> registered(pause);
    TimeManager::Instance().SetMainTimeScaleMultiplier(0);
    InteractionMenu& m = rig.Open("A", {T::Talk, T::Examine});
    rig.te->Step(4);
    EXPECT_EQ(m.CurrentInteraction()->name, "Talk") << "the pause menu has the keys";
    m.Close();
    EXPECT_EQ(Time::timeScale, 0) << "the pause menu still holds the game";
    pause.open = false;
    rig.Open("A", {T::Talk});
    m.Close();
    EXPECT_EQ(Time::timeScale, 1) << "nothing holds it any more";
}

TEST(WorldInteractionMenu, KeysTurnAndChooseAndASecondConfirmInTheWaitStartsNothing) {
    // Right on frame 4; Confirm on frame 6 and again on frame 7, while the choice waits its frame.
    WheelRig rig("4 key Right down\n5 key Right up\n6 key Z down\n7 key Z up\n7 key Z down\n8 key Z up\n");
    rig.Carry({});
    InteractionMenu& m = rig.Open("A", {T::Talk, T::Examine});
    rig.te->Step(8);
    EXPECT_FALSE(m.IsOpen());
    EXPECT_EQ(LogCapture::Count("examined A"), 1);
    EXPECT_EQ(LogCapture::Count("talked to A"), 0);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST(WorldInteractionMenu, TalkSaysBeforeThenTalksAndATapTurnsOrChooses) {
    WheelRig rig;
    rig.Carry({});
    InteractionMenu& m = rig.Open("A", {T::Examine, T::Talk});
    PointerEventData tap;
    // The slot right of the selection turns the wheel to it; the selected slot chooses.
    m.optionUIArr[InteractionMenu::SELECTED_SLOT + 1]->OnUiEvent(UiEventType::PointerClick, tap);
    EXPECT_EQ(m.CurrentInteraction()->name, "Talk");
    m.optionUIArr[InteractionMenu::SELECTED_SLOT]->OnUiEvent(UiEventType::PointerClick, tap);
    rig.te->Step(2);
    EXPECT_FALSE(m.IsOpen());
    ASSERT_EQ(LogCapture::Count("before talking to A"), 1);
    EXPECT_EQ(LogCapture::Count("talked to A"), 1);
    EXPECT_LT(LogCapture::Find("before talking to A"), LogCapture::Find("talked to A"));

    // The close button is the touch player's Cancel.
    rig.Open("A", {T::Talk});
    ASSERT_TRUE(m.cancelButton->gameObject()->ActiveSelf());
    m.cancelButton->gameObject()->GetComponent<EventTrigger>()->OnUiEvent(UiEventType::PointerClick, tap);
    rig.te->Step();
    EXPECT_FALSE(m.IsOpen());
    EXPECT_EQ(LogCapture::Count("wheel cancelled"), 1);
}

// Talking or diving holds a patrolling NPC where it stands, in its rest pose, while the player walks up to it
// and while the story talks, until the story lets it walk on; examining it leaves it walking. The patrol
// scene's walker goes from x 3 towards 8 at one unit a second; the boy stands at 0.
TEST(WorldInteractionMenu, TalkingOrDivingHoldsAPatrollingNpcUntilTheStoryLetsItGo) {
    struct Case {
        T option;
        bool holds;
    };
    const Case cases[] = {{T::Talk, true}, {T::Dive, true}, {T::OrrinDive, true}, {T::Examine, false}};
    for (const Case& c : cases) {
        const std::string name(EnumName(c.option));
        SCOPED_TRACE(name);
        WheelRig rig("", "Patrol");
        rig.Carry({});
        GameObject& walker = *rig.te->Scenes().Find("Walker");
        NPCController& npc = *walker.GetComponent<NPCController>();
        Animator& anim = *walker.GetComponent<Animator>();
        auto x = [&] { return walker.transform.Position().x; };
        rig.te->Step(30);
        ASSERT_FALSE(npc.IsWaiting());
        ASSERT_EQ(anim.CurrentStateName(), "walk");
        InteractionMenu& m = rig.Open("Walker", {c.option});
        m.Confirm();
        rig.te->Step(2);
        ASSERT_FALSE(m.IsOpen());
        const float held = x();
        if (!c.holds) {
            EXPECT_EQ(LogCapture::Count("Examine with the walker"), 1);
            rig.te->Step(60);
            EXPECT_NEAR(x(), held + 1, 0.05f) << "still walking";
            EXPECT_EQ(anim.CurrentStateName(), "walk");
            continue;
        }
        const float boyX = PlayerController::Instance()->transform().Position().x;
        for (int i = 0; i < 600 && LogCapture::Count(name + " with the walker") == 0; ++i) {
            rig.te->Step();
            ASSERT_FLOAT_EQ(x(), held) << "while the boy walks up, frame " << i;
            ASSERT_EQ(anim.CurrentStateName(), "rest");
        }
        ASSERT_EQ(LogCapture::Count(name + " with the walker"), 1);
        EXPECT_NEAR(PlayerController::Instance()->transform().Position().x, held - 1, 0.01f)
            << "at her interact point on his side of her, from " << boyX;
        if (c.option == T::Talk) {
            EXPECT_TRUE(walker.GetComponent<SpriteRenderer>()->flipX) << "she faces him";
        }
        for (int i = 0; i < 600 && LogCapture::Count("the walker walks on") == 0; ++i) {
            rig.te->Step();
            ASSERT_FLOAT_EQ(x(), held) << "during the talk, frame " << i;
        }
        ASSERT_EQ(LogCapture::Count("the walker walks on"), 1);
        rig.te->Step(60);
        EXPECT_NEAR(x(), held + 1, 0.05f) << "on at her own pace";
        EXPECT_EQ(anim.CurrentStateName(), "walk");
        EXPECT_FALSE(walker.GetComponent<SpriteRenderer>()->flipX) << "facing her way again";
    }
}

TEST(WorldInteractionMenu, TheCommandOpensItOverThePlayerWithItsOwnOptionsAndGoesOn) {
    TestEngine te("progress");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Command", LoadSceneMode::Single, &error)) << error;
    te.Step();
    VelmoMainManager::ResetGame(true, false);
    VelmoMainManager::CurrentSessionData()->currentItemList.clear();
    ASSERT_TRUE(te.Scenes().Find("Story")->GetComponent<Flowchart>()->ExecuteBlock("Ask"));
    te.Step();
    InteractionMenu* m = InteractionMenu::Existing();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsOpen());
    EXPECT_EQ(m->Target()->gameObject()->name, "Sign");
    EXPECT_FALSE(m->CancelEnabled());
    EXPECT_EQ(WheelRig::Names(*m), (std::vector<std::string>{"Examine", "Talk", "None", "None", "None"}));
    EXPECT_EQ(m->transform().Position(), (Vec3{2, 1, 0})) << "over the player, by the offset";
    EXPECT_TRUE(LogCapture::Contains("the wheel was asked for"));
}

} // namespace
} // namespace velmo::test
