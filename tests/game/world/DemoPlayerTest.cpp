// The bundled demo: the player walks with the keyboard and its key press reaches the story's lamp.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Animator.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldTestSupport.h"

namespace velmo::test {
namespace {

TEST(WorldDemo, ThePlayerWalksToTheSwitchAndTurnsTheLampOff) {
    EngineSetupOptions options;
    std::string error;
    ASSERT_TRUE(
        options.script.Parse("2 key Right down\n125 key Right up\n135 key Z down\n136 key Z up\n", error));
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR), std::move(options));
    Time::fixedDeltaTime = WorldRig::DT;
    auto* rec = te.engine().GetModule<AudioSystem>()->UseBackend(std::make_unique<RecordingAudioBackend>());
    ASSERT_TRUE(te.Scenes().LoadScene("Demo", LoadSceneMode::Single, &error)) << error;
    PlayerController* p = PlayerController::Instance();
    ASSERT_TRUE(p);
    const float start = p->transform().Position().x;
    for (int f = 0; f < 60; ++f)
        te.Step(1, WorldRig::DT);
    EXPECT_EQ(p->State(), PlayerController::CharacterState::Walk);
    EXPECT_EQ(p->Anim()->CurrentStateName(), "walk");
    EXPECT_GT(p->transform().Position().x, start + 1.0f);
    while (Time::frameCount < 140)
        te.Step(1, WorldRig::DT);
    int grassSteps = 0;
    for (auto& call : rec->Calls())
        grassSteps += call.op == "Play" && call.name == "Audio/Demo/StepGrass";
    EXPECT_GE(grassSteps, 1 + 4) << "the scene's own emitter, then the player's steps on grass";
    GameObject* lamp = te.Scenes().Find("Lamp");
    EXPECT_EQ(lamp, nullptr) << "the lamp was switched off (inactive objects are not found)";
    EXPECT_TRUE(LogCapture::Contains("Lamp switched 1 time(s); on: False"));
    for (auto& line : LogCapture::Lines())
        EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

} // namespace
} // namespace velmo::test
