// Scene walkers steered by the move keys in place of the hidden player.
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/world/WorldTestSupport.h"
#include "game/world/ZizoController.h"
#include "game/world/ZuzuZizoController.h"

namespace velmo::test {
namespace {

// The renderer and body are attached before the walker, which acts as soon as it is added: the
// player is hidden before a frame has run. The scene owns the object, so the reference lasts only
// as long as the rig.
template <class W> W& AddWalker(WorldRig& rig, float x) {
    GameObject* go = rig.te->Scenes().CreateGameObject("Walker");
    go->transform.SetPosition({x, 0, 0});
    go->AddComponent<SpriteRenderer>();
    go->AddComponent<RigidBody>();
    return *go->AddComponent<W>();
}

float Velocity(Component& c) {
    return c.gameObject()->GetComponent<RigidBody>()->velocity.x;
}

// Left goes down on frame 3 and by frame 6 the walker is already moving at full speed, so unlike
// the player it does not wait for a turn clip.
TEST(WorldWalker, ZizoTurnsAndWalksUnlessHerDirectionIsFixed) {
    struct Case {
        bool fixed;
        ZizoController::CharacterState state;
        float velocity;
    } cases[] = {{false, ZizoController::CharacterState::Walk, -1},
                 {true, ZizoController::CharacterState::Idle, 0}};
    for (const Case& c : cases) {
        WorldRig rig("Room", "3 key Left down\n");
        auto& zizo = AddWalker<ZizoController>(rig, 0);
        zizo.disableChangeDirection = c.fixed;
        EXPECT_FALSE(rig.Player().gameObject()->ActiveSelf()) << "the walker hides the player";
        rig.StepTo(6);
        EXPECT_EQ(zizo.State(), c.state) << "fixed " << c.fixed;
        EXPECT_FLOAT_EQ(Velocity(zizo), c.velocity) << "fixed " << c.fixed;
        rig.Step(25);
        EXPECT_NEAR(rig.X(), zizo.transform().Position().x, 1e-5f) << "the hidden player is carried along";
    }
}

// The script holds Left from frame 3 to 20 and Right from frame 25 on, so frame 10 falls in the
// refused press and frame 30 in the accepted one.
TEST(WorldWalker, ThePairNeverTurnsByInputAndStandsWhenControlIsTaken) {
    WorldRig rig("Room", "3 key Left down\n20 key Left up\n25 key Right down\n");
    auto& pair = AddWalker<ZuzuZizoController>(rig, -2);
    rig.StepTo(10);
    EXPECT_EQ(pair.State(), ZuzuZizoController::CharacterState::Idle) << "facing right, left does nothing";
    EXPECT_EQ(pair.CurrentDirection(), PlayerController::Direction::Right);
    rig.StepTo(30);
    EXPECT_EQ(pair.State(), ZuzuZizoController::CharacterState::Walk);
    EXPECT_FLOAT_EQ(Velocity(pair), 1);
    pair.SetTalkState(ZuzuZizoController::TalkState::Zuzu);
    EXPECT_EQ(pair.State(), ZuzuZizoController::CharacterState::Walk) << "talking does not stop it";

    // Right is still held here, so only the loss of control can bring the pair to a stand.
    rig.Player().SetControllable(false, false);
    rig.Step();
    EXPECT_EQ(pair.State(), ZuzuZizoController::CharacterState::Idle) << "no walking on without control";
    EXPECT_FLOAT_EQ(Velocity(pair), 0);
    const float x = pair.transform().Position().x;
    rig.Step(20);
    EXPECT_FLOAT_EQ(pair.transform().Position().x, x);
}

} // namespace
} // namespace velmo::test
