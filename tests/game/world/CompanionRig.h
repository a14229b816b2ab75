#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/FollowerManager.h"
#include "game/world/NavigatorManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {

// The companions fixture: a room "A" of a ring of rooms A-B-C-D, a player tagged "Player" (no
// controller), the navigator and follower managers with their characters, two gates, a bench to lead to
// and an NPC. Frames are 0.02 s.
struct CompanionRig {
    static constexpr float DT = 0.02f;
    std::unique_ptr<TestEngine> te;

    explicit CompanionRig(const std::string& scene = "Walk") {
        te = std::make_unique<TestEngine>(std::string("companions"));
        std::string error;
        EXPECT_TRUE(te->Scenes().LoadScene(scene, LoadSceneMode::Single, &error)) << error;
        VelmoMainManager::SetCurrentSessionData(SessionData{});
        Step();
    }

    NavigatorManager& Navigators() { return *NavigatorManager::Instance(); }
    FollowerManager& Followers() { return *FollowerManager::Instance(); }
    GameObject& Get(const std::string& path) {
        GameObject* go = te->Scenes().Find(path);
        EXPECT_TRUE(go) << path;
        return *go;
    }
    GameObject& Player() { return Get("Player"); }
    float X(const std::string& path) { return Get(path).transform.Position().x; }
    void SetX(GameObject& go, float x) {
        Vec3 p = go.transform.Position();
        go.transform.SetPosition({x, p.y, p.z});
    }
    void PlayerFacingLeft(bool left) { Player().GetComponent<SpriteRenderer>()->flipX = left; }
    void Run(const std::string& block) {
        Flowchart* story = Get("Story").GetComponent<Flowchart>();
        ASSERT_TRUE(story->ExecuteBlock(block)) << block;
    }
    void Step(int frames = 1) { te->Step(frames, DT); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f)); }
    static std::string State(GameObject& go) {
        Animator* a = go.GetComponent<Animator>();
        return a ? a->CurrentStateName() : std::string();
    }
};

} // namespace velmo::test
