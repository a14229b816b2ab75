// The postman in the demo street, headless through the real engine on the bundled content: his option
// wheel opens (the game stands still), Right and Confirm examine him, Left and Confirm talk to him, and the
// letter he gives shows its toast. The script is tests/fixtures/demo-runs/postman-wheel.txt; a second run
// does the examining by taps alone.
#include "support/AppRun.h"
#include "support/DemoRun.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/EventSystem.h"
#include "game/core/SessionData.h"
#include "game/core/VelmoMainManager.h"
#include "game/story/NotificationManager.h"
#include "game/world/InteractionMenu.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t WHEEL_LABEL = 0xFF303040; // the wheel's name panel
constexpr uint32_t TOAST_PANEL = 0xFF202030;

std::string Script() {
    return DemoRun::Script("postman-wheel.txt");
}

// How many rows of white text stand inside the panel of that colour.
int TextHeightInside(const FrameBuffer& f, uint32_t panel) {
    const ColourExtent box = FindColour(f, panel);
    int top = -1, bottom = -1;
    for (int y = box.minY; y <= box.maxY; ++y)
        for (int x = box.minX; x <= box.maxX; ++x)
            if (f.At(x, y) == WHITE) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(AppDemoPostman, HisWheelPausesTheStreetExaminesAndTalksAndTheLetterShowsItsToast) {
    auto te = DemoRun::Start(Script());
    DemoRun::StepTo(*te, 390);
    InteractionMenu* wheel = InteractionMenu::Existing();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->IsOpen());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(wheel->CurrentInteraction()->name, "Talk");
    EXPECT_EQ(wheel->Target()->gameObject()->name, "Postman");
    // Readable on a phone: the option's name stands at least 11 of the frame's 360 rows high.
    EXPECT_GE(TextHeightInside(FrameBuffer::Of(te->engine().Frame()), WHEEL_LABEL), 11);
    DemoRun::StepTo(*te, 415);
    EXPECT_EQ(wheel->CurrentInteraction()->name, "Examine");

    DemoRun::StepTo(*te, 480);
    EXPECT_FALSE(wheel->IsOpen());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(LogCapture::Count("Examining the postman"), 1);
    EXPECT_EQ(LogCapture::Count("Talking to the postman"), 0);

    DemoRun::StepTo(*te, 590);
    ASSERT_TRUE(wheel->IsOpen());
    EXPECT_EQ(wheel->CurrentInteraction()->name, "Examine") << "opens on the last choice";

    DemoRun::StepTo(*te, 800);
    EXPECT_EQ(LogCapture::Count("Talking to the postman"), 1);
    EXPECT_EQ(LogCapture::Count("The postman gave the letter"), 1);
    const SessionData& s = *VelmoMainManager::CurrentSessionData();
    EXPECT_EQ(s.currentItemList, (std::vector<std::string>{"Letter"}));
    ASSERT_EQ(s.collectedVerevuvStoryList.size(), 12u) << "one entry per page of the start-up's library";
    EXPECT_TRUE(s.collectedVerevuvStoryList[SessionData::STARTING_PAGE]);
    ASSERT_EQ(s.activeTodoList.size(), 1u);
    EXPECT_EQ(s.activeTodoList[0].key, "DeliverLetter");
    NotificationManager* toasts = NotificationManager::Instance();
    ASSERT_NE(toasts, nullptr);
    EXPECT_EQ(toasts->notficationUI->label->text, "Letter");
    EXPECT_NE(toasts->CurrentState(), NotificationManager::State::WaitingForQueue);
    EXPECT_EQ(toasts->QueueLength(), 1u) << "the new objective waits its turn";
    const FrameBuffer& f = FrameBuffer::Of(te->engine().Frame());
    const ColourExtent panel = FindColour(f, TOAST_PANEL);
    EXPECT_GT(panel.count, 1000);
    EXPECT_LE(panel.minX, 4) << "against the left edge (the view's border covers the first pixels)";
    EXPECT_GE(TextHeightInside(f, TOAST_PANEL), 11);
    EXPECT_FALSE(LogCapture::Contains(LogLevel::Error, ""));
}

TEST(AppDemoPostman, TapsAloneTurnHisWheelAndChoose) {
    // The slot right of the selection, then the selected one, where they stand on the 640 x 360 frame.
    std::string script = Script();
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = script.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        script.replace(at, from.size(), to);
    };
    replace("400 key Right down\n402 key Right up\n",
            "400 touch 0.608 0.578 down\n402 touch 0.608 0.578 up\n");
    replace("430 key Z down\n432 key Z up\n", "430 touch 0.542 0.578 down\n432 touch 0.542 0.578 up\n");
    auto te = DemoRun::Start(script);
    DemoRun::StepTo(*te, 415);
    // One event system owns the pointer, the one with the game's input module, kept rooms or not.
    EXPECT_EQ(te->Scenes().FindObjectsOfType<EventSystem>(true).size(), 1u);
    ASSERT_NE(InteractionMenu::Existing(), nullptr);
    EXPECT_EQ(InteractionMenu::Existing()->CurrentInteraction()->name, "Examine");
    DemoRun::StepTo(*te, 480);
    EXPECT_FALSE(InteractionMenu::Existing()->IsOpen());
    EXPECT_EQ(LogCapture::Count("Examining the postman"), 1);
}

} // namespace
} // namespace velmo::test
