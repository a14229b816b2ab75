#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(PlatformFramePacer, TimingSetsTheFrameLengthAndHeadlessFramesStayFixed) {
    struct Case {
        int vSyncCount, targetFrameRate, refreshHz;
        double period, waitUntil;
    };
    const Case cases[] = {
        {1, 60, 60, 1.0 / 60, 0.5 / 60},    // every refresh: the present's own wait paces it
        {2, 60, 120, 2.0 / 120, 1.5 / 120}, // every second refresh, woken half a refresh early
        {3, 60, 144, 3.0 / 144, 2.5 / 144}, // the target rate is not used with vertical sync
        {1, 60, 0, 1.0 / 60, 0.5 / 60},     // a display that does not say counts as 60 Hz
        {0, 30, 144, 1.0 / 30, 1.0 / 30},   // no vertical sync: capped at the target rate
        {0, 0, 60, 0, 0},                   // nothing caps it
        {-2, 30, 60, 1.0 / 30, 1.0 / 30},   // a negative count is none
    };
    for (const Case& c : cases) {
        FramePacer pacer(nullptr, 0.02);
        pacer.SetTiming(c.vSyncCount, c.targetFrameRate);
        EXPECT_DOUBLE_EQ(pacer.FramePeriod(c.refreshHz), c.period) << c.vSyncCount << " " << c.refreshHz;
        EXPECT_DOUBLE_EQ(pacer.WaitUntil(c.refreshHz), c.waitUntil) << c.vSyncCount << " " << c.refreshHz;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(pacer.BeginFrame(), 0.02f); // headless: the fixed time, whatever the timing
            pacer.EndFrame();
        }
    }
}
