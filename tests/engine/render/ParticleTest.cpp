#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {
struct ParticleScene {
    TestEngine te{"render-basic"};
    ParticleSystem* emitter = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* twin = nullptr;
    ParticleScene() {
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Particles", LoadSceneMode::Single, &error)) << error;
        emitter = te.Scenes().Find("Emitter")->GetComponent<ParticleSystem>();
        child = te.Scenes().Find("Emitter/Child")->GetComponent<ParticleSystem>();
        twin = te.Scenes().Find("Twin")->GetComponent<ParticleSystem>();
    }
};
constexpr float DT = 0.1f;
} // namespace

TEST(RenderParticles, BurstsRatesAndPlayWithChildren) {
    ParticleScene s;
    s.te.Step(1, DT);
    EXPECT_FALSE(s.emitter->IsPlaying()); // not played on awake
    s.emitter->Play(false);
    s.te.Step(1, DT);
    EXPECT_EQ(s.emitter->ParticleCount(), 5); // the burst at 0
    EXPECT_FALSE(s.child->IsPlaying());
    // Bursts at 0.5 and 0.75 (two cycles), then the one-second, non-looping system stops emitting.
    s.te.Step(10, DT);
    EXPECT_EQ(s.emitter->ParticleCount(), 9);
    EXPECT_FALSE(s.emitter->IsEmitting());
    EXPECT_TRUE(s.emitter->IsAlive());
    s.te.Step(20, DT); // lifetime 2 s after the last burst
    EXPECT_EQ(s.emitter->ParticleCount(), 0);
    EXPECT_FALSE(s.emitter->IsPlaying());

    s.emitter->Play(true);
    EXPECT_TRUE(s.child->IsPlaying());
    s.te.Step(10, DT); // 10 per second over 1 s
    EXPECT_EQ(s.child->ParticleCount(), 10);
}

TEST(RenderParticles, StopKeepsOrClearsLiveParticles) {
    ParticleScene s;
    s.emitter->Play(true);
    s.te.Step(3, DT);
    ASSERT_EQ(s.emitter->ParticleCount(), 5);
    const int childCount = s.child->ParticleCount();
    ASSERT_GT(childCount, 0);

    s.emitter->Stop(true, ParticleStopBehavior::StopEmitting);
    s.te.Step(3, DT);
    EXPECT_EQ(s.emitter->ParticleCount(), 5); // live ones finish their lives
    EXPECT_EQ(s.child->ParticleCount(), childCount);
    EXPECT_FALSE(s.child->IsEmitting());

    s.emitter->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(s.emitter->ParticleCount(), 0);
    EXPECT_FALSE(s.emitter->IsPlaying());
    EXPECT_EQ(s.child->ParticleCount(), childCount); // not its children
}

TEST(RenderParticles, LocalParticlesFollowTheirSystemWorldOnesStay) {
    ParticleScene s;
    s.emitter->Play(true);
    s.te.Step(2, DT);
    ASSERT_GT(s.child->ParticleCount(), 0);
    const Vec2 localBefore = s.emitter->WorldPosition(s.emitter->Particles()[0]);
    const Vec2 worldBefore = s.child->WorldPosition(s.child->Particles()[0]);
    s.te.Scenes().Find("Emitter")->transform.localPosition = {100, 0, 0};
    const Vec2 localAfter = s.emitter->WorldPosition(s.emitter->Particles()[0]);
    const Vec2 worldAfter = s.child->WorldPosition(s.child->Particles()[0]);
    EXPECT_NEAR(localAfter.x - localBefore.x, 100.0f, 1e-3f);
    EXPECT_EQ(worldAfter, worldBefore);
}

TEST(RenderParticles, SameSeedSameParticles) {
    ParticleScene s;
    s.emitter->Play(false);
    s.twin->Play(false);
    s.te.Step(8, DT);
    ASSERT_EQ(s.emitter->ParticleCount(), s.twin->ParticleCount());
    for (int i = 0; i < s.emitter->ParticleCount(); ++i) {
        EXPECT_EQ(s.emitter->Particles()[i].position, s.twin->Particles()[i].position) << i;
        EXPECT_EQ(s.emitter->Particles()[i].velocity, s.twin->Particles()[i].velocity) << i;
    }
    // Particles leave the circle's edge region at speed 1: inside radius 1 + distance travelled.
    for (auto& p : s.emitter->Particles())
        EXPECT_LE(p.position.Length(), 1.0f + 0.8f + 1e-3f);
}
