// The bite transition on the frame: two black panels meet in the middle and part again.
#include "engine/ui/UiTestSupport.h"

#include "game/camera/ScreenTransitionBite.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(ScreenBite, ThePanelsCoverTheScreenWhenClosedAndLeaveItWhenOpen) {
    test::UiScene ui(false);
    ui.Panel("Back", nullptr, {640, 360}, {0, 0}, Color(1, 1, 1, 1)); // what the bite covers
    // Each panel's edge that meets the other lies on its pivot, so anchored y 0 is closed.
    Image* top = ui.Panel("Top", nullptr, {640, 180}, {0, 0}, Color(0, 0, 0, 1));
    Image* bottom = ui.Panel("Bottom", nullptr, {640, 180}, {0, 0}, Color(0, 0, 0, 1));
    top->Rect().pivot = {0.5f, 0};
    bottom->Rect().pivot = {0.5f, 1};
    auto* bite = ui.engine().Scenes().CreateGameObject("Bite")->AddComponent<ScreenTransitionBite>();
    bite->transitionTop = Ref<RectTransform>(&top->Rect());
    bite->transitionBottom = Ref<RectTransform>(&bottom->Rect());
    bite->TransitionOpen(0);
    ui.Step(2);
    const FrameBuffer& f = FrameBuffer::Of(ui.engine().Frame());
    const uint32_t open = f.At(320, 20);
    EXPECT_NE(open, 0xFF000000u) << "open: the panels are off the screen";
    EXPECT_EQ(f.At(320, 340), open);

    bite->TransitionClose(0.5f);
    ui.Step(22); // eased in and out: most of the way after three quarters of the time
    EXPECT_EQ(f.At(320, 20), 0xFF000000u) << "the top edge is covered by now";
    EXPECT_NE(f.At(320, 178), 0xFF000000u) << "but not yet the middle";
    ui.Step(13);
    for (int y : {5, 100, 179, 180, 260, 355})
        EXPECT_EQ(f.At(320, y), 0xFF000000u) << "closed at row " << y;

    bite->TransitionOpen(0.5f);
    ui.Step(35);
    EXPECT_EQ(f.At(320, 178), open);
    EXPECT_EQ(f.At(320, 20), open);
}
