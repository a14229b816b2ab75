#include "support/TestEngine.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PatrolTween.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(TweenPatrol, WalksBackAndForthTurningAtEachEnd) {
    velmo::test::TestEngine te("core");
    te.Scenes().LoadScene("Empty");
    GameObject* go = te.Scenes().CreateGameObject("Walker");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* p = go->AddComponent<PatrolTween>();
    p->SetEnabled(false);
    p->pointA = {0, 0, 0};
    p->pointB = {2, 0, 0};
    p->duration = 1;
    p->SetEnabled(true);
    te.Step(30, 1.0f / 60);
    EXPECT_NEAR(go->transform.localPosition.x, 1.0f, 0.05f);
    EXPECT_FALSE(sr->flipX); // walking right
    te.Step(40, 1.0f / 60);
    EXPECT_TRUE(sr->flipX); // turned at B, walking back
    EXPECT_LT(go->transform.localPosition.x, 2.0f);
    te.Step(70, 1.0f / 60);
    EXPECT_FALSE(sr->flipX); // turned again at A
}
