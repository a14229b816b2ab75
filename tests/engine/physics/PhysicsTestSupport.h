#pragma once
#include "ContactProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmo::test {

using Lines = std::vector<std::string>;

// One frame of a contact table: an action, then one frame (one fixed step), then the callbacks expected.
struct Beat {
    const char* what;
    std::function<void()> act;
    Lines expect;
};

// A headless engine running exactly one fixed step per frame, with the probe type registered.
class PhysicsWorldTest {
public:
    explicit PhysicsWorldTest(const std::string& fixture = "physics-contacts") : te(fixture) {
        te.Types().Register<ContactProbe>("ContactProbe");
        Time::fixedDeltaTime = FRAME;
        ContactProbe::log.clear();
    }
    ~PhysicsWorldTest() { ContactProbe::log.clear(); }

    static constexpr float FRAME = 1.0f / 64.0f; // exact in binary, so positions add up exactly

    GameObject* Box(const std::string& name, Vec2 position, bool trigger = false, Vec2 size = {1, 1},
                    GameObject* parent = nullptr) {
        GameObject* go = te.Scenes().CreateGameObject(name, parent);
        go->transform.localPosition = position;
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        box->size = size;
        go->AddComponent<ContactProbe>();
        return go;
    }

    Lines Frame() {
        te.Step(1, FRAME);
        return ContactProbe::Take();
    }

    void Play(const std::vector<Beat>& beats) {
        for (const Beat& b : beats) {
            if (b.act) b.act();
            EXPECT_EQ(Frame(), b.expect) << "at: " << b.what;
        }
    }

    PhysicsWorld& World() { return *te.engine().GetModule<PhysicsWorld>(); }

    TestEngine te;
};

} // namespace velmo::test
