#include "tests/engine/tween/TweenFixture.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmo;
using velmo::test::Dial;
using velmo::test::TweenFixture;

struct TweenShake : TweenFixture {
    // Offsets from the start, one per frame of 1/60 s, until the shake has ended.
    std::vector<Vec3> Run(Tween t, Vec3 start, int maxFrames = 600) {
        std::vector<Vec3> offsets;
        for (int i = 0; i < maxFrames && t.IsActive(); ++i) {
            te.Step(1, 1.0f / 60.0f);
            offsets.push_back(go->transform.localPosition - start);
        }
        return offsets;
    }
    static float MaxAbs(const std::vector<Vec3>& v, size_t from, size_t to, float Vec3::*axis) {
        float m = 0;
        for (size_t i = from; i < to && i < v.size(); ++i)
            m = std::max(m, std::fabs(v[i].*axis));
        return m;
    }
};

TEST_F(TweenShake, PositionShakeStaysWithinItsStrengthAndEndsExactlyAtTheStart) {
    struct Case {
        ShakeSettings settings;
        float duration;
    };
    const Case cases[] = {
        {{{2, 1, 0}, 20, 90, true}, 0.5f},
        {{{0.08f, 0.08f, 0}, 18, 90, true}, 0.7f},
        {{{3, 3, 0}, 110, 90, false}, 0.18f},
        {{{1, 0, 0}, 10, 0, false}, 1.0f},
    };
    for (auto& c : cases) {
        const Vec3 start{1, 2, 3};
        go->transform.localPosition = start;
        int completes = 0;
        Tween t = Tweens::ShakePosition(go, c.duration, c.settings).SetEase(Ease::Linear).OnComplete([&] {
            ++completes;
        });
        auto offsets = Run(t, start);
        const Vec3 s = c.settings.strength;
        EXPECT_NEAR(static_cast<float>(offsets.size()), c.duration * 60, 1.01f);
        EXPECT_EQ(go->transform.localPosition, start) << c.duration; // exactly, not nearly
        EXPECT_EQ(completes, 1);
        EXPECT_LE(MaxAbs(offsets, 0, offsets.size(), &Vec3::x), s.x + 1e-5f);
        EXPECT_LE(MaxAbs(offsets, 0, offsets.size(), &Vec3::y), s.y + 1e-5f);
        EXPECT_EQ(MaxAbs(offsets, 0, offsets.size(), &Vec3::z), 0); // z orders sprites: left alone
        EXPECT_GT(MaxAbs(offsets, 0, offsets.size(), &Vec3::x), s.x * 0.3f) << "it did shake";
        if (s.y == 0) {
            EXPECT_EQ(MaxAbs(offsets, 0, offsets.size(), &Vec3::y), 0);
        }
    }
}

TEST_F(TweenShake, FadeOutWeakensTowardTheEnd) {
    for (bool fadeOut : {true, false}) {
        go->transform.localPosition = {};
        Random::Seed(99);
        auto offsets =
            Run(Tweens::ShakePosition(go, 2, ShakeSettings{{1, 1, 0}, 10, 90, fadeOut}).SetEase(Ease::Linear),
                {});
        const size_t n = offsets.size(), q = n / 4;
        auto strongest = [&](size_t from, size_t to) {
            float m = 0;
            for (size_t i = from; i < to; ++i)
                m = std::max(m, offsets[i].Length());
            return m;
        };
        if (fadeOut) {
            EXPECT_LT(strongest(3 * q, n), strongest(0, q) * 0.5f);
        } else {
            EXPECT_GT(strongest(3 * q, n - 3), strongest(0, q) * 0.8f);
        }
    }
}

TEST_F(TweenShake, TheSameSeedShakesTheSameWay) {
    std::vector<Vec3> runs[2];
    for (auto& r : runs) {
        go->transform.localPosition = {};
        Random::Seed(5);
        r = Run(Tweens::ShakePosition(go, 0.5f, 1.0f), {});
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TweenShake, ShakeOfAValueAndEndingEarly) {
    // A wobble of a 3D value around (1, 1, 1) with z held, read back each update.
    Dial* owner = go->AddComponent<Dial>();
    Vec3 wobble{1, 1, 1};
    std::vector<float> seen;
    Tween t = Tweens::Shake(
                  owner, [&] { return wobble; }, [&](Vec3 v) { wobble = v; }, 1,
                  ShakeSettings{{0.5f, 0.5f, 0}, 30, 90, true})
                  .OnUpdate([&] { seen.push_back(wobble.x); });
    Step(4);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_NE(wobble, (Vec3{1, 1, 1}));
    EXPECT_EQ(wobble.z, 1);
    t.Complete(); // a shake cut short snaps back to where it began
    EXPECT_EQ(wobble, (Vec3{1, 1, 1}));

    // Ending every tween of a shaking object with completion puts it back too.
    go->transform.localPosition = {4, 0, 0};
    Tweens::ShakePosition(go, 1, 2.0f);
    Step(3);
    EXPECT_NE(go->transform.localPosition, (Vec3{4, 0, 0}));
    Tweens::Kill(go, true);
    EXPECT_EQ(go->transform.localPosition, (Vec3{4, 0, 0}));
}
