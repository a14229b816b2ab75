#include "support/TestEngine.h"

#include "engine/platform/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/ui/BaseInput.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

TEST(PlatformInputScript, RejectsMalformedLinesByNumber) {
    struct Case {
        const char* text;
        const char* error; // empty: accepted
    };
    const Case cases[] = {
        {"# only a comment\n\n1 key Z down\n2 key Left Shift down # trailing\n3 quit\n", ""},
        {"5 pad a down\n5 axis leftx -0.5\n6 touch 0.5 0.25 down 2\n", ""},
        {"0 key Z down", "line 1: expected a frame number from 1"},
        {"1 key Zed down", "line 1: unknown key 'Zed'"},
        {"1 key Z pressed", "line 1: key state must be down or up"},
        {"1 pad banana down", "unknown pad button 'banana'"},
        {"1 axis leftx 2", "axis value must be a number in -1..1"},
        {"\n1 touch 1.5 0 down", "line 2: touch position must be two numbers in 0..1"},
        {"7 finger 1 down 320 180\n7 finger 2 move 0 360\n8 finger 1 up 640 0\n", ""},
        {"1 finger 0 down 700 10", "line 1: finger position must be pixels of the 640x360 frame"},
        {"1 finger 0 down 10 -1", "finger position must be pixels"},
        {"1 finger x down 1 1", "finger must be a whole number"},
        {"1 finger 0 tap 1 1", "finger state must be down, move or up"},
        {"1 finger 0 down 5", "expected: FRAME finger ID down|move|up X Y"},
        {"1 jump", "unknown event kind 'jump'"},
        {"x key Z down", "expected a frame number"},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string error;
        bool ok = s.Parse(c.text, error);
        EXPECT_EQ(ok, *c.error == 0) << c.text;
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
        }
    }
}

TEST(PlatformInputScript, EventsReachRawInputInTheirFrameWithLatchedEdges) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(
        "2 key Z down\n2 key Z up\n3 key Left Shift down\n5 key Left Shift up\n"
        "4 touch 0.5 0.5 down\n4 touch 0.6 0.5 down 1\n4 touch 0.6 0.5 up 1\n4 touch 0.1 0.9 down 1\n"
        "6 quit\n",
        error))
        << error;
    EngineSetupOptions options;
    options.script = script;
    TestEngine te("core", std::move(options));
    te.Scenes().LoadScene("Empty");
    RawInput& in = te.engine().GetModule<Platform>()->Input();
    te.Step();
    EXPECT_FALSE(in.KeyDown(SDL_SCANCODE_Z));
    te.Step(); // a tap inside one frame: went down and released, not held
    EXPECT_TRUE(in.KeyDown(SDL_SCANCODE_Z));
    EXPECT_TRUE(in.KeyUp(SDL_SCANCODE_Z));
    EXPECT_FALSE(in.KeyHeld(SDL_SCANCODE_Z));
    te.Step();
    EXPECT_FALSE(in.KeyDown(SDL_SCANCODE_Z));
    EXPECT_TRUE(in.KeyHeld(SDL_SCANCODE_LSHIFT));
    te.Step(); // two fingers: 0 down, 1 down/up/down again
    ASSERT_EQ(in.Touches().size(), 3u);
    EXPECT_TRUE(in.KeyHeld(SDL_SCANCODE_LSHIFT));
    te.Step();
    EXPECT_EQ(in.Touches().size(), 2u); // the ended touch is gone
    EXPECT_TRUE(in.KeyUp(SDL_SCANCODE_LSHIFT));
    EXPECT_FALSE(te.engine().QuitRequested());
    te.Step();
    EXPECT_TRUE(te.engine().QuitRequested());
}

TEST(PlatformInputScript, AFingerLineIsAPointOfTheFrameFromItsTopLeft) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("2 finger 3 down 160 90\n2 finger 4 down 600 350\n", error)) << error;
    EngineSetupOptions options;
    options.script = script;
    TestEngine te("core", std::move(options));
    te.Scenes().LoadScene("Empty");
    te.Step(2);
    std::vector<BaseInput::Touch> touches = BaseInput().Touches();
    ASSERT_EQ(touches.size(), 2u);
    // Screen points are y up.
    EXPECT_EQ(touches[0].fingerId, 3);
    EXPECT_FLOAT_EQ(touches[0].position.x, 160);
    EXPECT_FLOAT_EQ(touches[0].position.y, 270);
    EXPECT_EQ(touches[1].fingerId, 4);
    EXPECT_FLOAT_EQ(touches[1].position.x, 600);
    EXPECT_FLOAT_EQ(touches[1].position.y, 10);
}

TEST(PlatformInputScript, AFingerLineIsAPointOfTheFrameInALetterboxedWindowToo) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        Window window;
        std::string error;
        ASSERT_TRUE(window.Open("fingers", 640, 360, error)) << error;
        // Wider than the frame: bars left and right.
        SDL_SetWindowSize(window.Handle(), 1000, 400);
        InputScript script;
        ASSERT_TRUE(script.Parse("2 finger 0 down 320 180\n2 finger 1 down 100 50\n", error)) << error;
        EngineSetupOptions options;
        options.script = script;
        options.window = &window;
        TestEngine te("core", std::move(options));
        te.Scenes().LoadScene("Empty");
        te.Step(2);
        std::vector<BaseInput::Touch> touches = BaseInput().Touches();
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_NEAR(touches[0].position.x, 320, 0.5);
        EXPECT_NEAR(touches[0].position.y, 180, 0.5);
        EXPECT_NEAR(touches[1].position.x, 100, 0.5);
        EXPECT_NEAR(touches[1].position.y, 310, 0.5);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
