// The say lines of followers and navigators: spoken from the companion's anchor in its colour, with the
// companion's talk animation; a line placed "at the companion" finds the follower when no navigator is shown.
#include "engine/render/Animator.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/Writer.h"
#include "game/dialogue/commands/BaseOrrinSay.h"
#include "game/text/LocalizationManager.h"
#include "game/world/CharacterFollower.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/FollowerManager.h"
#include "game/world/NavigatorManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

struct CompanionSayRig {
    TestEngine te{"dialogue-say"};
    Flowchart* chat = nullptr;
    DialogBox* balloon = nullptr;

    CompanionSayRig() {
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Companions", LoadSceneMode::Single, &error)) << error;
        LocalizationManager::Init();
        LocalizationManager::SetActiveLanguage("English");
        chat = te.Scenes().Find("Chat")->GetComponent<Flowchart>();
        balloon = DialogBox::MainDialogBox();
        EXPECT_TRUE(balloon);
        te.Step();
    }
    void Say(const char* block) {
        EXPECT_TRUE(chat->ExecuteBlock(block)) << block;
        te.Step();
    }
};

TEST(DialogueCompanionSay, FollowerAndNavigatorLinesStandOverTheirSpeakerInItsColour) {
    CompanionSayRig rig;
    FollowerManager& followers = *FollowerManager::Instance();
    followers.ShowFollower(FollowerType::Lulu, nullptr, Vec3{2, -1, 0}, false);
    CharacterFollower& lulu = *followers.CurrentFollower();
    rig.Say("Follower");
    EXPECT_NEAR(rig.balloon->position.x, 2, 1e-4);
    EXPECT_NEAR(rig.balloon->position.y, 0.5f, 1e-4) << "at its anchor";
    EXPECT_EQ(rig.balloon->box.Get()->color, BaseOrrinSay::COLOR_LULU);
    EXPECT_EQ(lulu.Anim()->CurrentStateName(), "talk");

    // The navigator need not be shown to speak; its colour is its own.
    rig.Say("Navigator");
    EXPECT_NEAR(rig.balloon->position.x, -2, 1e-4);
    EXPECT_NEAR(rig.balloon->position.y, 0.8f, 1e-4);
    EXPECT_EQ(rig.balloon->box.Get()->color, BaseOrrinSay::COLOR_LULU);

    // No navigator on screen: "at the companion" is the follower.
    rig.Say("AtCompanion");
    EXPECT_NEAR(rig.balloon->position.x, 2, 1e-4);
}

} // namespace
} // namespace velmo::test
