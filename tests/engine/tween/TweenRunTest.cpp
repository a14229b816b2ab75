#include "tests/engine/tween/TweenFixture.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <vector>

using namespace velmo;
using velmo::test::Dial;
using velmo::test::TweenFixture;

struct TweenRun : TweenFixture {};

namespace {

// Creates a tween from its Update once, and notes in LateUpdate what the frame ends up showing.
struct Spawner : Component {
    float duration = 0;
    bool made = false;
    std::vector<float> lateX;
    int completes = 0;
    void Update() override {
        if (made) return;
        made = true;
        Tweens::MoveLocalX(gameObject(), 4, duration).SetEase(Ease::Linear).OnComplete([this] {
            ++completes;
        });
    }
    void LateUpdate() override { lateX.push_back(transform().localPosition.x); }
};

} // namespace

TEST_F(TweenRun, ToCountsTheCreationFrameAndCompletesExactlyOnce) {
    int completes = 0;
    Tween t = Tweens::MoveLocalX(go, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    EXPECT_EQ(X(), 0); // nothing happens before the first update
    Step();
    EXPECT_FLOAT_EQ(X(), 1);
    Step(4);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_TRUE(t.IsPlaying());
    Step(5);
    EXPECT_EQ(X(), 10); // exactly
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Step(3);
    EXPECT_EQ(completes, 1);
    t.Kill(true); // an ended tween ignores everything
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenRun, EasesByNameByDefaultCurveAndByFunction) {
    struct Case {
        const char* what;
        std::function<void(Tween&)> setup;
        float atHalf;
    };
    const Case cases[] = {
        {"InQuad", [](Tween& t) { t.SetEase(Ease::InQuad); }, 2.5f},
        {"OutQuad", [](Tween& t) { t.SetEase(Ease::OutQuad); }, 7.5f},
        {"unset", [](Tween&) {}, 10 * EaseValue(DEFAULT_EASE, 0.5f)},
        {"curve", [](Tween& t) { t.SetEase([](float p) { return p * p * p; }); }, 1.25f},
    };
    for (auto& c : cases) {
        go->transform.localPosition = {};
        Tween t = Tweens::MoveLocalX(go, 10, 1);
        c.setup(t);
        Step(5);
        EXPECT_NEAR(X(), c.atHalf, 1e-4) << c.what;
        Step(5);
        EXPECT_EQ(X(), 10) << c.what;
    }
}

TEST_F(TweenRun, FromJumpsAtOnceAndEndsAtTheValueItHad) {
    go->transform.localPosition = {3, 1, 2};
    Tweens::MoveLocal(go, {10, 1, 2}, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(X(), 10);
    Step(5);
    EXPECT_FLOAT_EQ(X(), 6.5f);
    Step(5);
    EXPECT_EQ(go->transform.localPosition, (Vec3{3, 1, 2}));
}

TEST_F(TweenRun, StartValueIsReadAtTheStartNotAtCreation) {
    Tweens::MoveLocalX(go, 10, 1).SetEase(Ease::Linear).SetDelay(0.3f);
    Step(2);
    EXPECT_EQ(X(), 0);
    go->transform.localPosition.x = 4; // moved by something else during the delay
    Step();                            // the delay ends in this frame: the start value is read now
    EXPECT_FLOAT_EQ(X(), 4);
    Step(5);
    EXPECT_FLOAT_EQ(X(), 7);
    Step(5);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenRun, CreatedPausedWaitsForPlayDelayIncluded) {
    Tween t = Tweens::MoveLocalX(go, 10, 1).SetEase(Ease::Linear).SetDelay(0.2f).Pause();
    Step(5);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(2);
    EXPECT_EQ(X(), 0);
    Step(3);
    EXPECT_FLOAT_EQ(X(), 3);
    t.Pause();
    Step(3);
    EXPECT_FLOAT_EQ(X(), 3);
    t.Play();
    Step(7);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenRun, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    GameObject* parent = te.Scenes().CreateGameObject("Parent");
    go->SetParent(parent);
    parent->transform.localPosition = {5, 0, 0};
    Tweens::MoveX(go, 10, 1).SetEase(Ease::Linear);
    for (int i = 1; i <= 10; ++i) {
        go->transform.localPosition.y = static_cast<float>(i); // a follow step moving y meanwhile
        Step();
    }
    EXPECT_EQ(go->transform.Position().x, 10); // world x reached under the moved parent
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(go->transform.localPosition.y, 10);

    Tweens::ScaleY(go, 3, 0.5f);
    Tweens::RotateLocal(go, 90, 0.5f);
    Step(5);
    EXPECT_EQ(go->transform.localScale, (Vec3{1, 3, 1}));
    EXPECT_EQ(go->transform.localRotation, 90);
}

TEST_F(TweenRun, UnscaledRunsAtTimeScaleZeroWhileScaledStandsStill) {
    Dial* scaled = go->AddComponent<Dial>();
    Dial* unscaled = go->AddComponent<Dial>();
    scaled->To(10, 1).SetEase(Ease::Linear);
    unscaled->To(10, 1).SetEase(Ease::Linear).SetUnscaled().SetDelay(0.2f);
    Time::timeScale = 0;
    Step(7);
    EXPECT_EQ(scaled->value, 0);
    EXPECT_FLOAT_EQ(unscaled->value, 5);
    Time::timeScale = 0.5f;
    Step(4);
    EXPECT_FLOAT_EQ(scaled->value, 2);
    EXPECT_FLOAT_EQ(unscaled->value, 9);
    Time::timeScale = 1;
}

TEST_F(TweenRun, DurationZeroAppliesInTheFirstUpdateAndCompletesOnce) {
    struct Case {
        float delay;
        int framesBeforeEnd;
    };
    for (Case c : {Case{0, 0}, Case{0.25f, 2}}) {
        Dial* d = go->AddComponent<Dial>();
        int completes = 0, waiters = 0;
        d->To(7, 0).SetDelay(c.delay).OnComplete([&] { ++completes; }).AddWaiter([&] { ++waiters; });
        Step(c.framesBeforeEnd);
        EXPECT_EQ(d->value, 0) << c.delay;
        Step();
        EXPECT_EQ(d->value, 7) << c.delay;
        EXPECT_EQ(completes, 1) << c.delay;
        EXPECT_EQ(waiters, 1) << c.delay;
        Step(3);
        EXPECT_EQ(completes + waiters, 2) << c.delay;
        EXPECT_EQ(d->sets, 1) << c.delay;
    }
}

TEST_F(TweenRun, MadeInUpdateShowsInTheSameFrame) {
    // A zero-length tween from gameplay code lands before LateUpdate and rendering of that frame; a short one
    // has already had that frame's time.
    GameObject* a = te.Scenes().CreateGameObject("A");
    GameObject* b = te.Scenes().CreateGameObject("B");
    Spawner* instant = a->AddComponent<Spawner>();
    Spawner* quick = b->AddComponent<Spawner>();
    quick->duration = 0.4f;
    Step(4);
    EXPECT_EQ(instant->lateX, (std::vector<float>{4, 4, 4, 4}));
    EXPECT_EQ(instant->completes, 1);
    ASSERT_EQ(quick->lateX.size(), 4u);
    EXPECT_FLOAT_EQ(quick->lateX[0], 1);
    EXPECT_EQ(quick->lateX[3], 4);
    EXPECT_EQ(quick->completes, 1);
}

TEST_F(TweenRun, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<std::pair<int, float>> xAtFrame; // cumulative frames
        int endFrame;                                // -1: never
        float endX;
    };
    const Case cases[] = {
        {2, LoopType::Restart, {{5, 5}, {13, 3}}, 20, 10},
        {2, LoopType::Yoyo, {{5, 5}, {13, 7}}, 20, 0},
        {3, LoopType::Yoyo, {{13, 7}, {25, 5}}, 30, 10},
        {-1, LoopType::Yoyo, {{13, 7}, {95, 5}, {118, 2}}, -1, 0},
        {-1, LoopType::Restart, {{13, 3}, {118, 8}}, -1, 0},
    };
    for (auto& c : cases) {
        go->transform.localPosition = {};
        int completes = 0;
        Tween t =
            Tweens::MoveLocalX(go, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completes;
            });
        int frame = 0;
        for (auto [at, x] : c.xAtFrame) {
            Step(at - frame);
            frame = at;
            EXPECT_NEAR(X(), x, 1e-3) << c.loops << " loops, frame " << at;
        }
        if (c.endFrame > 0) {
            Step(c.endFrame - frame - 1);
            EXPECT_TRUE(t.IsActive()) << c.loops;
            Step();
            EXPECT_EQ(X(), c.endX) << c.loops;
            EXPECT_EQ(completes, 1) << c.loops;
        } else {
            Step(200);
            EXPECT_TRUE(t.IsActive());
            t.Goto(1.5f);
            EXPECT_NEAR(X(), 5, 1e-3); // half-way through round two, whichever way it runs
            t.Complete();
            EXPECT_EQ(X(), 10);
            EXPECT_EQ(completes, 1);
        }
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenRun, ColourAndVectorValuesThroughGetterAndSetter) {
    Color colour{1, 1, 1, 1};
    Vec2 size{600, 25};
    Dial* owner = go->AddComponent<Dial>();
    Tweens::To(
        owner, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 0, 0.3f}, 0.3f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return size; }, [&](Vec2 v) { size = v; }, Vec2{600, 34}, 0.25f)
        .SetEase(Ease::OutQuad);
    Step();
    EXPECT_NEAR(colour.a, 1 - 0.7f / 3, 1e-5);
    EXPECT_NEAR(colour.r, 2.0f / 3, 1e-5);
    Step(2);
    EXPECT_EQ(colour, (Color{0, 0, 0, 0.3f}));
    EXPECT_EQ(size, (Vec2{600, 34}));
    EXPECT_EQ(te.engine().GetModule<TweenManager>()->LiveCount(), 0u);
}
