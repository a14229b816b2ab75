#include "AudioManagerRig.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/OperationRegistry.h"
#include "engine/core/Resources.h"
#include "game/audio/AnimationCallScript.h"
#include "game/audio/FadingAudioSource.h"
#include "game/audio/IndividualTonvekPlay.h"
#include "game/audio/PlayTonvekSound.h"
#include "game/audio/commands/PlayTonvekSoundEmitter.h"
#include "game/audio/commands/SetTonvekSoundEmitterVolume.h"
#include "game/audio/commands/StopTonvek.h"
#include "game/world/PlayerController.h"

using namespace velmo;
using namespace velmo::test;

TEST(AudioCommands, PlayStopAndTuneThroughFlowcharts) {
    ManagerRig r;
    r.WaitForBanks();

    r.Send("Blip");
    EXPECT_EQ(r.am->sfxInstance.Path(), "event:/SFX/Blip");
    EXPECT_FLOAT_EQ(r.am->sfxInstance.Volume(), 0.4f);
    EXPECT_TRUE(r.am->sfxInstance.IsPlaying());
    r.Send("StopBlip");
    EXPECT_FALSE(r.am->sfxInstance.IsPlaying()) << "at once, without fade-out";

    r.Send("PlayWind");
    EXPECT_TRUE(r.am->currentAmbience == WIND);
    EXPECT_FLOAT_EQ(r.am->ambInstance.Volume(), 0.5f);
    EXPECT_FALSE(MapInfo::CanChangeAmbience());

    // The music command clears the switch even for the event already playing.
    r.Send("PlayTone");
    MapInfo::CanChangeBgm() = true;
    r.Send("PlayTone");
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    EXPECT_EQ(r.Plays("Audio/Test/Tone"), 1);

    r.Send("Radio");
    auto* radio = r.te.Scenes().Find("Radio")->GetComponent<AudioEmitter>();
    EXPECT_TRUE(radio->IsPlaying());
    EXPECT_FLOAT_EQ(radio->Instance().Volume(), 0.3f);
    EXPECT_FLOAT_EQ(radio->volume, 1) << "the emitter's own volume is for later starts";

    r.Send("Params");
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Parameter("Intensity"), 0.25f);
    EXPECT_FLOAT_EQ(radio->Instance().Parameter("Static"), 3);
    EXPECT_FLOAT_EQ(r.am->ambInstance.Parameter("Gust"), 0.5f);

    r.Send("StopWind");
    EXPECT_TRUE(r.am->currentAmbience.IsNull());
    EXPECT_EQ(r.am->ambInstance.PlaybackState(), AudioPlaybackState::Stopping) << "the event's fade-out";
    r.Send("StopMusic");
    EXPECT_TRUE(r.am->currentBGM.IsNull());

    struct Keep {
        const char* message;
        bool bgm, ambience;
    };
    for (Keep k : {Keep{"KeepAudio", false, false}, Keep{"KeepMusic", false, true}}) {
        MapInfo::CanChangeBgm() = MapInfo::CanChangeAmbience() = true;
        r.Send(k.message);
        EXPECT_EQ(MapInfo::CanChangeBgm(), k.bgm) << k.message;
        EXPECT_EQ(MapInfo::CanChangeAmbience(), k.ambience) << k.message;
    }
    for (auto& line : LogCapture::Lines())
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST(AudioCommands, SummariesAndAMissingManager) {
    ManagerRig r;
    r.WaitForBanks();
    StopTonvek stop;
    stop.typeTonvek = StopTonvek::SoundType::BGM;
    EXPECT_EQ(stop.GetSummary(), "Stopping BGM");
    stop.typeTonvek = StopTonvek::SoundType::ambience;
    EXPECT_EQ(stop.GetSummary(), "Stopping ambience");
    PlayTonvekSoundEmitter play;
    SetTonvekSoundEmitterVolume volume;
    volume.volume = 0.5f;
    EXPECT_EQ(play.GetSummary(), "null");
    EXPECT_EQ(volume.GetSummary(), "null");
    play.studioEventEmitter = volume.studioEventEmitter =
        r.te.Scenes().Find("Radio")->GetComponent<AudioEmitter>();
    EXPECT_EQ(play.GetSummary(), "Radio");
    EXPECT_EQ(volume.GetSummary(), "Radio to 0.5");

    // Without a manager the commands say so and the blocks go on.
    r.te.engine().Destroy(r.am->gameObject());
    r.te.Step();
    ASSERT_FALSE(AudioManager::Instance());
    MapInfo::CanChangeBgm() = true;
    for (const char* m : {"PlayTone", "FadeTone", "Blip", "Params"})
        r.Send(m);
    r.te.Step();
    EXPECT_GE(LogCapture::Count("no audio manager"), 4);
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    auto* story = r.te.Scenes().Find("Story")->GetComponent<Flowchart>();
    EXPECT_FALSE(story->HasExecutingBlocks());
}

TEST(AudioSceneComponents, ScenePlayersCallTheManager) {
    ManagerRig r;
    r.WaitForBanks();
    auto& ops = r.te.Types().Operations();
    GameObject* go = r.te.Scenes().CreateGameObject("Props");
    auto* once = go->AddComponent<PlayTonvekSound>();
    once->tonvekSFX = BLIP;
    once->dontLoop = true;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ops.Invoke(*once, "PlaySFX", {}));
    r.te.Step();
    EXPECT_EQ(r.Plays("Audio/Test/Blip"), 1);
    once->dontLoop = false;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(ops.Invoke(*once, "PlaySFX", {}));
    r.te.Step();
    EXPECT_EQ(r.Plays("Audio/Test/Blip"), 3);

    auto* individual = go->AddComponent<IndividualTonvekPlay>();
    EXPECT_TRUE(ops.Invoke(*individual, "PlaySound", {}));
    EXPECT_EQ(r.Plays("Audio/Test/Blip"), 3) << "nothing to play";
    individual->soundToPlay = "event:/SFX/Blip";
    EXPECT_TRUE(ops.Invoke(*individual, "PlaySound", {}));
    EXPECT_EQ(r.Plays("Audio/Test/Blip"), 4);

    GameObject* speaker = r.te.Scenes().CreateGameObject("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    auto* caller = speaker->AddComponent<AnimationCallScript>();
    caller->clip = r.te.engine().GetResources().Load<AudioClip>("Audio/Test/StepA");
    ASSERT_TRUE(caller->clip);
    EXPECT_TRUE(ops.Invoke(*caller, "playClip", {}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip, caller->clip);
}

TEST(AudioSceneComponents, ThePlayersStepsPlayTheManagersFootstepEvent) {
    // The scene's manager names "event:/SFX/Blip" as its footstep; the bank has no default footstep event.
    ManagerRig r;
    r.WaitForBanks();
    auto* player = r.te.Scenes().CreateGameObject("Zuzu")->AddComponent<PlayerController>();
    player->surfaceSoundParameter = 2;
    player->stepSound();
    r.te.Step();
    EXPECT_EQ(r.Plays("Audio/Test/Blip"), 1);
}

TEST(AudioSceneComponents, FadingAudioSourceCrossFadesClips) {
    ManagerRig r;
    r.WaitForBanks();
    auto& res = r.te.engine().GetResources();
    auto tone = res.Load<AudioClip>("Audio/Test/Tone");
    auto step = res.Load<AudioClip>("Audio/Test/StepA");
    GameObject* go = r.te.Scenes().CreateGameObject("Jukebox");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = tone;
    source->loop = true;
    source->volume = 0.8f;
    go->SetActive(false);
    auto* fader = go->AddComponent<FadingAudioSource>();
    fader->FadeSpeed = 1;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0) << "silent from creation";
    EXPECT_TRUE(fader->IsPlaying());
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::FadingIn);
    r.te.Step();
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::None) << "nothing to fade up to yet";

    fader->Fade(step, 0.5f, true);
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::FadingOut);
    r.te.Step();
    EXPECT_EQ(fader->Clip(), step) << "already at the threshold: the next clip starts";
    EXPECT_TRUE(fader->Loop());
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::FadingIn);
    r.Seconds(0.6f);
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::None);
    EXPECT_NEAR(fader->Volume(), 0.5f, 0.02f);

    fader->Fade(step, 1, false);
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::None) << "the clip already in the source";
    fader->Fade(nullptr, 1, false);
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::None);

    fader->Fade(tone, 0.2f, false);
    r.Seconds(0.2f);
    EXPECT_EQ(fader->Clip(), step);
    EXPECT_LT(fader->Volume(), 0.35f);
    r.Seconds(0.3f);
    EXPECT_EQ(fader->Clip(), tone);
    r.Seconds(0.3f);
    EXPECT_EQ(fader->State(), FadingAudioSource::FadeState::None);
    EXPECT_NEAR(fader->Volume(), 0.2f, 0.02f);
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 1u);

    go->SetActive(false);
    EXPECT_FALSE(source->Enabled());
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 0u);
}
