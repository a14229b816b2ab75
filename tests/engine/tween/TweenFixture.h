#pragma once
#include "support/TestEngine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {

// A component owning a plain value, as a renderer owns its colour: the target of value tweens.
struct Dial : Component {
    float value = 0;
    int sets = 0;
    Tween To(float end, float duration) {
        return Tweens::To(
            this, [this] { return value; },
            [this](float v) {
                value = v;
                ++sets;
            },
            end, duration);
    }
};

// One object in an empty scene; frames of 0.1 s unless a test says otherwise.
struct TweenFixture : ::testing::Test {
    static constexpr float DT = 0.1f;
    TestEngine te{std::string("core")};
    GameObject* go = nullptr;
    TweenFixture() {
        te.Scenes().LoadScene("Empty");
        go = te.Scenes().CreateGameObject("Mover");
    }
    void Step(int frames = 1) { te.Step(frames, DT); }
    float X() const { return go->transform.localPosition.x; }
};

} // namespace velmo::test
