#include "PhysicsTestSupport.h"

#include "engine/core/Engine.h"

namespace velmo::test {
namespace {

TEST(PhysicsBodies, VelocityTimesTheFixedStepWhateverTheFrameLength) {
    struct Case {
        float frame;
        int frames;
        float timeScale;
        Vec2 expected;
    } cases[] = {
        {1.0f / 64, 10, 1, {2.5f, -1.25f}},  // one step a frame
        {1.0f / 32, 5, 1, {2.5f, -1.25f}},   // two steps a frame
        {1.0f / 128, 20, 1, {2.5f, -1.25f}}, // a step every other frame
        {1.0f / 64, 10, 0, {0, 0}},          // paused: no steps at all
    };
    for (const Case& c : cases) {
        PhysicsWorldTest w;
        Time::timeScale = c.timeScale;
        GameObject* go = w.te.Scenes().CreateGameObject("Cart");
        go->AddComponent<RigidBody>()->velocity = {16, -8};
        GameObject* rider = w.te.Scenes().CreateGameObject("Rider", go);
        rider->transform.localPosition = {0, 1};
        w.te.Step(c.frames, c.frame);
        EXPECT_EQ(go->transform.Position().xy(), c.expected) << c.frame << " x" << c.frames;
        EXPECT_EQ(rider->transform.Position().xy(), c.expected + Vec2(0, 1));
    }
}

TEST(PhysicsBodies, BodiesThatDoNotMove) {
    PhysicsWorldTest w;
    auto body = [&](const char* name) {
        GameObject* go = w.te.Scenes().CreateGameObject(name);
        auto* rb = go->AddComponent<RigidBody>();
        rb->velocity = {1, 1};
        return rb;
    };
    std::vector<RigidBody*> still{body("NotSimulated"), body("Disabled"), body("Inactive")};
    still[0]->simulated = false;
    still[1]->SetEnabled(false);
    still[2]->gameObject()->SetActive(false);
    w.te.Step(8, PhysicsWorldTest::FRAME);
    for (RigidBody* rb : still)
        EXPECT_EQ(rb->transform().Position().xy(), Vec2(0, 0)) << rb->gameObject()->name;
}

TEST(PhysicsBodies, AKinematicBodyEntersAndLeavesATriggerOnTheStepItsBoxFirstSharesArea) {
    PhysicsWorldTest w;
    w.Box("Trigger", {0, 0}, true);
    GameObject* mover = w.Box("Mover", {-2, 0});
    auto* rb = mover->AddComponent<RigidBody>();
    rb->isKinematic = true;
    rb->velocity = {16, 0}; // a quarter unit each step
    std::vector<std::pair<int, std::string>> events;
    for (int frame = 1; frame <= 14; ++frame)
        for (const std::string& line : w.Frame())
            if (line.rfind("Mover", 0) == 0) events.emplace_back(frame, line);
    // At step 4 the edges touch (x = -1), at step 5 they overlap; at step 12 (x = 1) they only touch again.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), std::make_pair(5, std::string("Mover TriggerEnter Trigger")));
    EXPECT_EQ(events.back(), std::make_pair(12, std::string("Mover TriggerExit Trigger")));
    EXPECT_EQ(events.size(), 8u); // enter, six stays, exit
}

} // namespace
} // namespace velmo::test
