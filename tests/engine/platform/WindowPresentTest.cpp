// A window without a GPU shows the frame through its own surface, scaled up by the largest whole factor
// and letterboxed in black, pixel for pixel as the frame holds it, in the rectangle input maps through
// (a window smaller than the frame shows its middle).
#include "support/TestEngine.h"

#include "engine/platform/Window.h"
#include "engine/render/FrameBuffer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

using namespace velmo;

TEST(PlatformWindow, TheSoftwarePresentShowsTheFrameScaledByAWholeFactorAndLetterboxed) {
    velmo::test::TestEngine te("core"); // SDL started as the headless program starts it
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    FrameBuffer frame(64, 36);
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            frame.Set(x, y,
                      0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 7) << 8 |
                          0x40);
    struct Case {
        int w, h, scale;
    };
    for (const Case c : {Case{128, 72, 2}, Case{200, 120, 3}, Case{150, 100, 2}, Case{257, 150, 4},
                         Case{64, 36, 1}, Case{50, 30, 1}}) {
        Window window;
        std::string error;
        ASSERT_TRUE(window.Open("test", 64, 36, error)) << error;
        SDL_SetWindowSize(window.Handle(), c.w, c.h);
        SDL_PumpEvents();
        window.Present(frame);
        SDL_Surface* s = SDL_GetWindowSurface(window.Handle());
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, c.w);
        const SDL_Rect r = window.FrameRect();
        EXPECT_EQ(r.w, 64 * c.scale) << c.w << "x" << c.h;
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint32_t got = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch)[x];
                const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                const uint32_t want = inside ? frame.At((x - r.x) / c.scale, (y - r.y) / c.scale) : 0;
                wrong += (got & 0xFFFFFF) != (want & 0xFFFFFF);
            }
        EXPECT_EQ(wrong, 0) << c.w << "x" << c.h;
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}
