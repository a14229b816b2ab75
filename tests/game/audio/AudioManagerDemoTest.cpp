#include "support/TestEngine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/LogCapture.h"
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

// The bundled demo starts its music through the audio manager, from its first frame, before the banks are in.
TEST(AudioManagerDemo, TheDemoMusicPlaysThroughTheManager) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    auto* rec = te.engine().GetModule<AudioSystem>()->UseBackend(std::make_unique<RecordingAudioBackend>());
    ASSERT_TRUE(te.Scenes().LoadScene("Demo"));
    te.Step(10);
    AudioManager* am = AudioManager::Instance();
    ASSERT_TRUE(am);
    EXPECT_FALSE(am->IsLoadingBanks());
    EXPECT_EQ(am->currentBGM.ToString(), "event:/Music/Demo");
    EXPECT_EQ(am->bgmInstance.Path(), "event:/Music/Demo");
    EXPECT_EQ(rec->PlayingVoices("Audio/Demo/MusicLoop").size(), 1u);
    EXPECT_TRUE(am->sfxDialogueInstance.IsValid());
    for (auto& line : LogCapture::Lines())
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}
