#pragma once
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Platform.h"
#include "game/controls/InputManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {

// The input fixture's Main scene (an InputManager, direction threshold 0.6) driven by a script of events.
struct InputRig {
    std::unique_ptr<TestEngine> te;

    explicit InputRig(const std::string& script = "") {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Parse(script, error)) << error;
        te = std::make_unique<TestEngine>(std::string("input-manager"), std::move(options));
        EXPECT_TRUE(te->Scenes().LoadScene("Main"));
    }
    InputManager& Manager() { return *InputManager::Instance(); }
    PlayerKeybinding& Set() { return *Manager().playerkeybind; }
    InputSystem& System() { return *InputSystem::Current(); }
    // Runs frames up to and including `frame` (frames count from 1).
    void StepTo(int frame) {
        while (Time::frameCount < frame)
            te->Step();
    }
};

} // namespace velmo::test
