#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/InputScript.h"
#include "game/world/PlayerController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {

// The world fixture (tests/fixtures/world-room) with one scene loaded and scripted input. Frames are
// 0.02 s, one physics step each.
struct WorldRig {
    static constexpr float DT = 0.02f;
    std::unique_ptr<TestEngine> te;

    explicit WorldRig(const std::string& scene = "Room", const std::string& script = "") {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Parse(script, error)) << error;
        te = std::make_unique<TestEngine>(std::string("world-room"), std::move(options));
        Time::fixedDeltaTime = DT;
        EXPECT_TRUE(te->Scenes().LoadScene(scene, LoadSceneMode::Single, &error)) << error;
    }

    PlayerController& Player() { return *PlayerController::Instance(); }
    float X() { return Player().transform().Position().x; }
    float VelocityX() { return Player().gameObject()->GetComponent<RigidBody>()->velocity.x; }
    GameObject* Find(const std::string& name) { return te->Scenes().Find(name); }
    void Step(int frames = 1) { te->Step(frames, DT); }
    // Runs frames up to and including `frame` (frames count from 1).
    void StepTo(int frame) {
        while (Time::frameCount < frame)
            te->Step(1, DT);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f)); }
};

} // namespace velmo::test
