#include "AudioTestSupport.h"

#include "engine/audio/AudioEventRef.h"
#include "engine/core/LogCapture.h"

#include <thread>

using namespace velmo;
using velmo::test::AudioRig;

TEST(AudioEvents, PathsResolveThroughTheStringsBankIdsDoNot) {
    AudioRig r;
    r.audio->LoadBank("Master");
    r.audio->LoadBank("Test");
    r.te.Step(2);
    auto id = *AudioGuid::Parse("22222222-0000-0000-0000-000000000002");
    EXPECT_TRUE(r.audio->GetEvent(id).IsValid());
    EXPECT_FALSE(r.audio->GetEvent("event:/SFX/Blip").IsValid());
    EXPECT_TRUE(LogCapture::Contains(
        "Audio: unknown event 'event:/SFX/Blip': bank 'Test' has it but no loaded strings bank names it"));

    r.audio->LoadBank("Master.strings");
    r.te.Step();
    auto blip = r.audio->GetEvent("event:/SFX/Blip");
    ASSERT_TRUE(blip.IsValid());
    EXPECT_EQ(blip.Id(), id);
    EXPECT_EQ(r.audio->LookupPath(id), "event:/SFX/Blip");
    EXPECT_TRUE(blip.IsOneShot());
    EXPECT_FALSE(r.audio->GetEvent("event:/Music/Tone").IsOneShot());

    // References: by id, by path, and equal when they name the same event.
    EXPECT_TRUE(AudioEventRef::FromPath("event:/SFX/Blip") == AudioEventRef::FromId(id));
    EXPECT_FALSE(AudioEventRef::FromPath("event:/SFX/Blip") == AudioEventRef::FromPath("event:/Music/Tone"));
    EXPECT_TRUE(AudioEventRef{} == AudioEventRef{});
    EXPECT_TRUE(r.audio->CreateInstance(AudioEventRef::FromId(id)).IsValid());
}

TEST(AudioEvents, UnknownEventsAreLoggedOnceAndInert) {
    AudioRig r;
    r.LoadBanks();
    r.rec->ClearCalls();
    for (int i = 0; i < 3; ++i) {
        AudioEventInstance e = r.audio->CreateInstance("event:/SFX/Nope");
        EXPECT_FALSE(e.IsValid());
        e.Start();
        e.SetParameter("Volume", 0.5f);
        e.SetVolume(0.3f);
        e.Set3DPosition({1, 2, 3});
        e.SetPaused(true);
        e.Stop(AudioStopMode::Immediate);
        e.Release();
        EXPECT_FALSE(e.IsPlaying());
        EXPECT_EQ(e.TimelinePositionMs(), 0);
        EXPECT_EQ(e.Parameter("Volume"), 0);
    }
    r.audio->CreateInstance("SFX/NoPrefix").Start();
    r.audio->CreateInstance(AudioEventRef{"not-an-id", ""}).Start();
    AudioEventInstance().Start();
    r.te.Step();
    EXPECT_EQ(LogCapture::Count("Audio: unknown event 'event:/SFX/Nope'"), 1);
    EXPECT_TRUE(LogCapture::Contains("Audio: 'SFX/NoPrefix' is not an event path"));
    EXPECT_TRUE(LogCapture::Contains("Audio: bad event id 'not-an-id'"));
    EXPECT_EQ(r.rec->Count("Play"), 0);
}

TEST(AudioEvents, InstanceLifecycle) {
    AudioRig r;
    r.LoadBanks();
    r.rec->ClearCalls();

    AudioEventInstance music = r.audio->CreateInstance("event:/Music/Tone");
    ASSERT_TRUE(music.IsValid());
    EXPECT_EQ(music.PlaybackState(), AudioPlaybackState::Stopped);
    music.Start();
    ASSERT_EQ(r.rec->Count("Play"), 1);
    EXPECT_EQ(r.rec->LastCall("Play")->Text(),
              "Play voice=1 sample=Audio/Test/Tone loop=true gain=0.500 pan=0.000");
    EXPECT_TRUE(music.IsPlaying());

    // Paused: the voice pauses and the timeline holds.
    r.te.Step(6);
    int before = music.TimelinePositionMs();
    EXPECT_NEAR(before, 100, 1);
    music.SetPaused(true);
    EXPECT_EQ(r.rec->LastCall("SetPaused")->Text(), "SetPaused voice=1 paused=true");
    r.te.Step(6);
    EXPECT_EQ(music.TimelinePositionMs(), before);
    music.SetPaused(false);
    r.te.Step(6);
    EXPECT_NEAR(music.TimelinePositionMs(), 200, 1);

    // Starting again restarts: the old voice stops, a new one begins at 0.
    music.Start();
    EXPECT_EQ(r.rec->Count("Stop"), 1);
    EXPECT_EQ(r.rec->PlayingVoices("Audio/Test/Tone").size(), 1u);
    EXPECT_EQ(music.TimelinePositionMs(), 0);

    music.Stop(AudioStopMode::Immediate);
    EXPECT_EQ(music.PlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_TRUE(r.rec->PlayingVoices().empty());
    EXPECT_TRUE(music.IsValid());
    music.Release();
    EXPECT_FALSE(music.IsValid());
    music.Start();
    EXPECT_EQ(r.rec->Count("Play"), 2);

    // A one-shot nobody keeps plays to its end; its end comes from the audio thread's queue.
    AudioEventInstance kept = r.audio->CreateInstance("event:/SFX/Blip");
    AudioEventInstance copy = kept;
    kept.Start();
    kept.Release();
    kept = {};
    r.te.Step();
    auto playing = r.rec->PlayingVoices("Audio/Test/Blip");
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(copy.IsPlaying());
    std::thread([&] { r.rec->Finish(playing[0]); }).join();
    EXPECT_TRUE(copy.IsPlaying()) << "the end is only taken on the main thread, in the frame";
    r.te.Step();
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_FALSE(copy.IsValid()) << "released and stopped";
}

TEST(AudioEvents, FadeOutRunsOverFramesInUnscaledTime) {
    AudioRig r;
    r.LoadBanks();
    Time::timeScale = 0; // a paused game still fades its music
    AudioEventInstance music = r.audio->CreateInstance("event:/Music/Tone");
    music.Start();
    r.te.Step();
    r.rec->ClearCalls();
    music.Stop(AudioStopMode::AllowFadeOut);
    EXPECT_EQ(music.PlaybackState(), AudioPlaybackState::Stopping);
    std::vector<float> gains;
    int frames = 0;
    while (music.IsPlaying() && frames < 60) {
        r.te.Step();
        if (auto* c = r.rec->LastCall("SetVoice")) gains.push_back(c->gain);
        r.rec->ClearCalls();
        ++frames;
    }
    Time::timeScale = 1;
    // 0.25 s at 60 frames a second.
    EXPECT_EQ(frames, 15);
    ASSERT_GE(gains.size(), 13u);
    EXPECT_NEAR(gains.front(), 0.5f * (1 - 1 / 15.0f), 1e-3);
    for (size_t i = 1; i < gains.size(); ++i)
        EXPECT_LT(gains[i], gains[i - 1]);
    EXPECT_TRUE(r.rec->PlayingVoices().empty());

    // Without a fade-out in the event, or asked to stop at once, or paused: it stops now.
    struct Case {
        const char* path;
        AudioStopMode mode;
        bool paused;
    };
    for (const Case& c : {Case{"event:/Amb/Wind", AudioStopMode::AllowFadeOut, false},
                          Case{"event:/Music/Tone", AudioStopMode::Immediate, false},
                          Case{"event:/Music/Tone", AudioStopMode::AllowFadeOut, true}}) {
        AudioEventInstance e = r.audio->CreateInstance(c.path);
        e.Start();
        e.SetPaused(c.paused);
        e.Stop(c.mode);
        EXPECT_EQ(e.PlaybackState(), AudioPlaybackState::Stopped) << c.path;
        EXPECT_TRUE(r.rec->PlayingVoices().empty()) << c.path;
    }
}

TEST(AudioEvents, TimelineWrapsForLoopsAndHoldsAtTheEndOfOneShots) {
    AudioRig r;
    r.rec->SetSampleLengthMs("Audio/Test/Tone", 500);
    r.rec->SetSampleLengthMs("Audio/Test/Blip", 100);
    r.LoadBanks();
    AudioEventInstance music = r.audio->CreateInstance("event:/Music/Tone");
    AudioEventInstance blip = r.audio->CreateInstance("event:/SFX/Blip");
    music.Start();
    blip.Start();
    r.te.Step(40, 1.0f / 60.0f); // 666 ms
    EXPECT_NEAR(music.TimelinePositionMs(), 166, 1);
    EXPECT_EQ(blip.TimelinePositionMs(), 100);
}

TEST(AudioBuses, VolumesMultiplyDownTheBusTree) {
    AudioRig r;
    r.LoadBanks();
    AudioBus master = r.audio->GetBus("bus:/");
    AudioBus sfx = r.audio->GetBus("bus:/SFX");
    AudioBus steps = r.audio->GetBus("bus:/SFX/Steps"); // declared by the event that uses it
    AudioBus music = r.audio->GetBus("bus:/MUSIC");
    ASSERT_TRUE(master.IsValid() && sfx.IsValid() && steps.IsValid() && music.IsValid());
    AudioEventInstance blip = r.audio->CreateInstance("event:/SFX/Blip");
    AudioEventInstance step = r.audio->CreateInstance("event:/SFX/Step");
    AudioEventInstance tone = r.audio->CreateInstance("event:/Music/Tone");
    step.Set3DPosition({0, 0, 0});
    step.SetParameter("OnRun", 1);
    for (auto* e : {&blip, &step, &tone})
        e->Start();

    struct Case {
        float master, sfx, steps, music;
        float blip, step, tone;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, 1, 0.5f}, {0.5f, 1, 1, 1, 0.5f, 0.5f, 0.25f}, {1, 0.5f, 0.5f, 1, 0.5f, 0.25f, 0.5f},
        {1, 1, 1, 0, 1, 1, 0},    {1, -3, 1, 1, 0, 0, 0.5f},
    };
    for (const Case& c : cases) {
        master.SetVolume(c.master);
        sfx.SetVolume(c.sfx);
        steps.SetVolume(c.steps);
        music.SetVolume(c.music);
        r.te.Step();
        EXPECT_NEAR(r.Gain(blip), c.blip, 1e-4);
        EXPECT_NEAR(r.Gain(step), c.step, 1e-4);
        EXPECT_NEAR(r.Gain(tone), c.tone, 1e-4);
    }
    EXPECT_EQ(sfx.Volume(), 0);

    AudioBus nope = r.audio->GetBus("bus:/VOICES");
    EXPECT_FALSE(nope.IsValid());
    nope.SetVolume(0.5f);
    EXPECT_EQ(nope.Volume(), 0);
    EXPECT_TRUE(LogCapture::Contains("Audio: unknown bus 'bus:/VOICES'"));
}

TEST(AudioParameters, GainFollowsAndVariantPicksAtStart) {
    AudioRig r;
    r.LoadBanks();
    AudioEventInstance tone = r.audio->CreateInstance("event:/Music/Tone");
    EXPECT_EQ(tone.Parameter("Volume"), 1) << "the declared default";
    tone.Start();
    struct GainCase {
        float set, read, gain;
    };
    for (const GainCase& c : {GainCase{0.5f, 0.5f, 0.25f}, GainCase{3, 1, 0.5f}, GainCase{-1, 0, 0}}) {
        tone.SetParameter("Volume", c.set);
        r.te.Step();
        EXPECT_EQ(tone.Parameter("Volume"), c.read);
        EXPECT_NEAR(r.Gain(tone), c.gain, 1e-4);
    }
    tone.SetVolume(2);
    tone.SetParameter("Volume", 1);
    r.te.Step();
    EXPECT_EQ(tone.Volume(), 2);
    EXPECT_NEAR(r.Gain(tone), 1, 1e-4) << "0.5 x 2, clamped at full";

    // A name the event does not declare is kept and does nothing.
    tone.SetParameter("", 7);
    EXPECT_EQ(tone.Parameter(""), 7);
    EXPECT_EQ(tone.Parameter("Missing"), 0);

    struct StepCase {
        float surface, onRun;
        const char* sound;
        float gain;
    };
    const StepCase steps[] = {
        {1, 0, "Audio/Test/StepA", 0.5f},        {2, 1, "Audio/Test/StepB", 1},
        {2.4f, 0.5f, "Audio/Test/StepB", 0.75f}, {9, 1, "Audio/Test/StepB", 1},
        {0, 1, "Audio/Test/StepA", 1},
    };
    for (const StepCase& c : steps) {
        AudioEventInstance step = r.audio->CreateInstance("event:/SFX/Step");
        step.SetParameter("Surface", c.surface);
        step.SetParameter("OnRun", c.onRun);
        step.Start();
        ASSERT_NE(r.VoiceOf(step), nullptr);
        EXPECT_EQ(r.VoiceOf(step)->name, c.sound) << c.surface;
        EXPECT_NEAR(r.VoiceOf(step)->gain, c.gain, 1e-4) << c.surface;
        // Changing the variant parameter later does not swap the sound under a playing voice.
        step.SetParameter("Surface", 1);
        r.te.Step();
        EXPECT_EQ(r.VoiceOf(step)->name, c.sound);
        step.Stop(AudioStopMode::Immediate);
    }
}

TEST(AudioSpatial, DistanceAttenuatesAndPansFromTheListener) {
    AudioRig r;
    r.LoadBanks();
    struct Case {
        Vec3 listener, source;
        float gain, pan;
    };
    // The step event: full up to 1 unit, silent from 11, linear between; panned by x over 11 units.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 1, 0},
        {{0, 0, -10}, {0.5f, 0, 0}, 1, 0.5f / 11},
        {{0, 0, 0}, {6, 0, 0}, 0.5f, 6.0f / 11},
        {{0, 0, 0}, {-6, 0, 0}, 0.5f, -6.0f / 11},
        {{10, 0, 0}, {10, 6, 0}, 0.5f, 0},
        {{0, 0, 0}, {11, 0, 0}, 0, 1},
        {{0, 0, 0}, {40, 0, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        AudioEventInstance step = r.audio->CreateInstance("event:/SFX/Step");
        step.SetParameter("OnRun", 1);
        r.audio->SetListenerPosition(c.listener);
        step.Set3DPosition(c.source);
        step.Start();
        ASSERT_NE(r.VoiceOf(step), nullptr);
        EXPECT_NEAR(r.VoiceOf(step)->gain, c.gain, 1e-4) << c.source.x << "," << c.source.y;
        EXPECT_NEAR(r.VoiceOf(step)->pan, c.pan, 1e-4) << c.source.x << "," << c.source.y;
        step.Stop(AudioStopMode::Immediate);
    }

    // A moving source is followed each frame; an instance's own range replaces the event's.
    r.audio->SetListenerPosition({0, 0, 0});
    AudioEventInstance step = r.audio->CreateInstance("event:/SFX/Step");
    step.SetParameter("OnRun", 1);
    step.SetDistanceRange(0, 4);
    step.Set3DPosition({2, 0, 0});
    step.Start();
    EXPECT_NEAR(r.Gain(step), 0.5f, 1e-4);
    step.Set3DPosition({3, 0, 0});
    r.te.Step();
    EXPECT_NEAR(r.Gain(step), 0.25f, 1e-4);

    // Attached to an object, the sound follows it until the object is gone.
    GameObject* walker = r.te.Scenes().CreateGameObject("Walker");
    walker->transform.SetPosition({-1, 0, 0});
    step.AttachTo(walker);
    r.te.Step();
    EXPECT_NEAR(r.Gain(step), 0.75f, 1e-4);
    EXPECT_LT(r.VoiceOf(step)->pan, 0);
    walker->transform.SetPosition({-2, 0, 0});
    r.te.Step();
    EXPECT_NEAR(r.Gain(step), 0.5f, 1e-4);
    r.te.engine().Destroy(walker);
    r.te.Step(2);
    EXPECT_NEAR(r.Gain(step), 0.5f, 1e-4);
    EXPECT_EQ(step.Position(), (Vec3{-2, 0, 0}));

    // Position means nothing to a 2D event.
    AudioEventInstance blip = r.audio->CreateInstance("event:/SFX/Blip");
    blip.Set3DPosition({100, 0, 0});
    blip.Start();
    EXPECT_NEAR(r.Gain(blip), 1, 1e-4);
    EXPECT_EQ(r.VoiceOf(blip)->pan, 0);
}
