#include "support/TestEngine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

// SDL_mixer itself, with an audio driver that cannot open: the game goes on silently.
TEST(AudioNoDevice, TheGameRunsOnSilentlyAndSaysSoOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    struct Restore {
        ~Restore() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    } restore;
    TestEngine te("audio-basic");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Emitters", LoadSceneMode::Single, &error)) << error;
    AudioSystem* audio = te.engine().GetModule<AudioSystem>();
    te.Step(10);
    EXPECT_FALSE(audio->HasDevice());
    EXPECT_TRUE(audio->AllBanksLoaded());
    EXPECT_FALSE(audio->AnySampleDataLoading());

    AudioEventInstance music = audio->CreateInstance("event:/Music/Tone");
    AudioEventInstance blip = audio->CreateInstance("event:/SFX/Blip");
    music.Start();
    blip.Start();
    te.Step(30);
    EXPECT_TRUE(music.IsPlaying()) << "a loop keeps its state for the game to read";
    EXPECT_GT(music.TimelinePositionMs(), 400);
    EXPECT_FALSE(blip.IsPlaying()) << "one-shots end at once so nothing waits on them";
    music.Stop();
    te.Step(20);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(LogCapture::Count("Audio: no sound device"), 1);
    EXPECT_FALSE(LogCapture::Contains(LogLevel::Error, "Audio"));
}
