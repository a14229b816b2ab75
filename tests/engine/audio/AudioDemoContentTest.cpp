#include "support/TestEngine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

// The bundled demo: its banks load cleanly, the music loops and the sounds play.
TEST(AudioDemoContent, TheDemoScenePlaysMusicAndSounds) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    auto* rec = te.engine().GetModule<AudioSystem>()->UseBackend(std::make_unique<RecordingAudioBackend>());
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Demo", LoadSceneMode::Single, &error)) << error;
    te.Step(10);
    EXPECT_EQ(rec->PlayingVoices("Audio/Demo/MusicLoop").size(), 1u);
    EXPECT_EQ(rec->SampleLoads("Audio/Demo/MenuBlip"), 1);
    EXPECT_EQ(rec->SampleLoads("Audio/Demo/StepGrass"), 1);
    int plays = rec->Count("Play");
    EXPECT_EQ(plays, 3) << "music, footstep and blip";
    for (auto& line : LogCapture::Lines()) {
        bool ours =
            line.text.find("Audio") != std::string::npos || line.text.find("Resource") != std::string::npos;
        EXPECT_TRUE(!ours || line.level == LogLevel::Info) << line.text;
    }
}
