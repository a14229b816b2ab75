// The old lady walking her round in the demo garden, headless through the real engine on the bundled
// content: Talk on her option wheel stops her where she is while the boy steps up to her and while she
// talks, in her rest pose, and she walks on once her line is over; Examine leaves her walking. The script is
// tests/fixtures/demo-runs/garden-walker.txt; a second run turns and chooses by taps alone.
#include "support/DemoRun.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/render/Animator.h"
#include "game/dialogue/DialogBox.h"
#include "game/world/InteractionMenu.h"
#include "game/world/NPCController.h"
#include "game/world/PlayerController.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

std::string Script() {
    return DemoRun::Script("garden-walker.txt");
}

float X(const Component& c) {
    return c.transform().Position().x;
}

void PlayTheGarden(const std::string& script) {
    auto te = DemoRun::Start(script);
    DemoRun::StepTo(*te, 1471);
    InteractionMenu* wheel = InteractionMenu::Existing();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->IsOpen()) << "the boy is by her as she comes back";
    EXPECT_EQ(wheel->Target()->gameObject()->name, "Walker");
    EXPECT_EQ(wheel->CurrentInteraction()->name, "Talk");
    NPCController* walker = te->Scenes().Find("Walker")->GetComponent<NPCController>();
    ASSERT_NE(walker, nullptr);
    Animator& anim = *walker->gameObject()->GetComponent<Animator>();
    PlayerController& boy = *PlayerController::Instance();

    DemoRun::StepTo(*te, 1493);
    ASSERT_FALSE(wheel->IsOpen());
    const float held = X(*walker), boyFrom = X(boy);
    EXPECT_GT(held, boyFrom) << "she comes from his right";
    while (LogCapture::Count("Talking to the walker") == 0 && Time::frameCount < 1600) {
        ASSERT_FLOAT_EQ(X(*walker), held) << "while the boy steps up, frame " << Time::frameCount;
        ASSERT_EQ(anim.CurrentStateName(), walker->wait) << "in her rest pose";
        te->Step();
    }
    ASSERT_EQ(LogCapture::Count("Talking to the walker"), 1);
    EXPECT_NEAR(X(boy), held - 0.9f, 0.01f) << "he steps up to her, from " << boyFrom;
    DialogBox* balloon = DialogBox::MainDialogBox();
    ASSERT_NE(balloon, nullptr);
    while (!walker->Enabled() && Time::frameCount < 1700) {
        te->Step();
        if (walker->Enabled()) break;
        ASSERT_FLOAT_EQ(X(*walker), held) << "during her line, frame " << Time::frameCount;
        if (balloon->writer->PlainText().find("roses") != std::string::npos) {
            ASSERT_NEAR(balloon->position.x, held, 0.01f) << "her line stands over her";
        }
    }
    ASSERT_TRUE(walker->Enabled()) << "her line over, the story lets her go";
    te->Step(30);
    EXPECT_LT(X(*walker), held - 0.3f) << "on along her round";
    EXPECT_EQ(anim.CurrentStateName(), walker->move);

    DemoRun::StepTo(*te, 1871);
    ASSERT_TRUE(wheel->IsOpen()) << "her wheel again as she sets off from her end";
    EXPECT_EQ(wheel->CurrentInteraction()->name, "Talk") << "opens on the last choice";
    DemoRun::StepTo(*te, 1913);
    EXPECT_FALSE(wheel->IsOpen());
    EXPECT_EQ(LogCapture::Count("Examining the walker"), 1);
    const float looked = X(*walker);
    DemoRun::StepTo(*te, 1968);
    EXPECT_GT(X(*walker), looked + 0.5f) << "she walks on while the boy looks at her";
    EXPECT_EQ(anim.CurrentStateName(), walker->move);
    DemoRun::StepTo(*te, 2030);
    EXPECT_EQ(LogCapture::Count("Talking to the walker"), 1);
    EXPECT_TRUE(boy.Controllable()) << "the game is the player's again";
    EXPECT_FALSE(LogCapture::Contains(LogLevel::Error, ""));
}

TEST(AppDemoGardenWalker, SheStopsForATalkOnHerWheelAndWalksOnAfterItButNotForALook) {
    PlayTheGarden(Script());
}

TEST(AppDemoGardenWalker, TapsAloneChooseOnHerWheel) {
    // Her wheel's selected slot and the one right of it, where they stand on the 640 x 360 frame.
    std::string script = Script();
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = script.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        script.replace(at, from.size(), to);
    };
    replace("1490 key Z down\n1492 key Z up\n", "1490 touch 0.505 0.575 down\n1492 touch 0.505 0.575 up\n");
    replace("1890 key Right down\n1892 key Right up\n",
            "1890 touch 0.58 0.575 down\n1892 touch 0.58 0.575 up\n");
    replace("1910 key Z down\n1912 key Z up\n", "1910 touch 0.505 0.575 down\n1912 touch 0.505 0.575 up\n");
    PlayTheGarden(script);
}

} // namespace
} // namespace velmo::test
