#include "support/TestEngine.h"

#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

struct Runner : Component {
    std::vector<std::string> log;
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount)); }

    Routine Waits() {
        Mark("start");
        co_await NextFrame();
        Mark("next");
        co_await Seconds(0.05); // three frames of 1/60
        Mark("seconds");
        co_await EndOfFrame();
        Mark("end");
        int n = 0;
        co_await Until([&] { return ++n == 3; });
        Mark("until");
    }
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Routine Sleeper(bool* woke) {
        co_await Seconds(1);
        *woke = true;
    }
    Routine RealSleeper(bool* woke) {
        co_await RealSeconds(0.1);
        *woke = true;
    }
    Routine StopOther(RoutineHandle* other) {
        co_await NextFrame();
        StopRoutine(*other);
        Mark("stopped other");
    }
    Routine StopSelf(RoutineHandle* self) {
        co_await NextFrame();
        StopRoutine(*self);
        Mark("after self stop"); // runs to the next wait, then the routine is gone
        co_await NextFrame();
        Mark("never");
    }
};

struct CoreRoutines : ::testing::Test {
    TestEngine te{"core"};
    Runner* r = nullptr;
    CoreRoutines() {
        te.Scenes().LoadScene("Empty");
        r = te.Scenes().CreateGameObject("Runner")->AddComponent<Runner>();
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(CoreRoutines, EveryWaitResumesInItsPhase) {
    r->StartRoutine(r->Waits()); // before the first frame: runs at once up to its first wait
    EXPECT_EQ(r->log, (V{"start@0"}));
    te.Step(8);
    EXPECT_EQ(r->log, (V{"start@0", "next@1", "seconds@4", "end@4", "until@7"}));
}

TEST_F(CoreRoutines, OwnerDeactivationOrDestroyStopsItsRoutines) {
    int ticks = 0;
    auto h = r->StartRoutine(r->Forever(&ticks));
    te.Step(2);
    EXPECT_EQ(ticks, 3);
    r->SetEnabled(false); // a disabled component's routines go on
    te.Step();
    EXPECT_EQ(ticks, 4);
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    te.Step();
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(r->StartRoutine(r->Forever(&ticks)).IsRunning()); // an inactive owner runs nothing

    r->gameObject()->SetActive(true);
    h = r->StartRoutine(r->Forever(&ticks));
    te.engine().Destroy(r->gameObject());
    te.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(te.engine().Routines().Count(), 0u);
}

TEST_F(CoreRoutines, TimeScaleZeroFreezesSecondsButNotFrames) {
    bool woke = false, realWoke = false;
    int ticks = 0;
    r->StartRoutine(r->Sleeper(&woke));
    r->StartRoutine(r->RealSleeper(&realWoke));
    r->StartRoutine(r->Forever(&ticks));
    Time::timeScale = 0;
    te.Step(120);
    EXPECT_FALSE(woke);
    EXPECT_TRUE(realWoke);
    EXPECT_EQ(ticks, 121);
    Time::timeScale = 1;
    te.Step(60);
    EXPECT_TRUE(woke);
}

TEST_F(CoreRoutines, StoppingFromInsideARoutineIsSafe) {
    int ticks = 0;
    RoutineHandle victim = r->StartRoutine(r->Forever(&ticks));
    r->StartRoutine(r->StopOther(&victim));
    RoutineHandle self;
    self = r->StartRoutine(r->StopSelf(&self));
    te.Step(3);
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(r->log, (V{"stopped other@1", "after self stop@1"}));
    r->StopRoutine(victim); // stopping a finished routine does nothing
}
