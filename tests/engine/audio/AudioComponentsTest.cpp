#include "AudioTestSupport.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/OperationRegistry.h"

using namespace velmo;
using velmo::test::AudioRig;

namespace {
struct SceneRig : AudioRig {
    GameObject* music = nullptr;
    GameObject* stepper = nullptr;
    GameObject* radio = nullptr;
    SceneRig() {
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Emitters", LoadSceneMode::Single, &error)) << error;
        music = te.Scenes().Find("Music");
        stepper = te.Scenes().Find("Stepper");
        radio = te.Scenes().Find("Radio");
    }
};
} // namespace

TEST(AudioEmitters, PlayOnStartWaitsForTheBanksThenFollowsContent) {
    SceneRig r;
    auto* emitter = r.music->GetComponent<AudioEmitter>();
    ASSERT_NE(emitter, nullptr);
    r.te.Step(); // Master
    r.te.Step(); // Test
    EXPECT_EQ(r.rec->Count("Play"), 0);
    EXPECT_FALSE(emitter->IsPlaying());
    r.te.Step(); // strings: all banks read at the end of this frame
    r.te.Step();
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(r.rec->Count("Play"), 1);
    EXPECT_FALSE(LogCapture::Contains("unknown event"));
    // The content's parameters: Volume 0.5 on a 0.5 event.
    EXPECT_NEAR(r.Gain(emitter->Instance()), 0.25f, 1e-4);

    emitter->SetVolume(2);
    emitter->SetParameter("Volume", 0.25f);
    r.te.Step();
    EXPECT_NEAR(r.Gain(emitter->Instance()), 0.25f, 1e-4);

    // Deactivating stops the loop with the event's fade-out.
    r.music->SetActive(false);
    EXPECT_EQ(emitter->Instance().PlaybackState(), AudioPlaybackState::Stopping);
    r.te.Step(20);
    EXPECT_TRUE(r.rec->PlayingVoices().empty());
}

TEST(AudioEmitters, OneShotsOverlapAndFollowTheObject) {
    SceneRig r;
    r.te.Step(8);
    auto* step = r.stepper->GetComponent<AudioEmitter>();
    // Started through the named operation, as scene events and flowcharts do.
    EXPECT_EQ(r.te.Types().Operations().InvokeOnObject(*r.stepper, "Play", {}), 1);
    EXPECT_EQ(r.te.Types().Operations().InvokeOnObject(*r.stepper, "Play", {}), 1);
    auto voices = r.rec->PlayingVoices("Audio/Test/StepB"); // Surface 2 in the scene
    ASSERT_EQ(voices.size(), 2u) << "the first one-shot plays on";
    // Listener at the origin (its z is ignored), emitter at x 6: half volume, panned right.
    const auto* v = r.rec->Voice(voices[1]);
    EXPECT_NEAR(v->gain, 0.5f, 1e-4);
    EXPECT_GT(v->pan, 0.5f);

    r.stepper->transform.SetPosition({1, 0, 0});
    r.te.Step();
    EXPECT_NEAR(r.rec->Voice(voices[1])->gain, 1, 1e-4);

    // A new event for the emitter: the current one stops.
    step->SetEventPath("event:/Amb/Wind");
    step->Play();
    step->SetEventPath("event:/Amb/Wind");
    EXPECT_TRUE(step->IsPlaying()) << "the same event again changes nothing";
    AudioEventInstance wind = step->Instance();
    step->SetEventPath("event:/SFX/Blip");
    EXPECT_FALSE(wind.IsPlaying());
    EXPECT_FALSE(step->IsPlaying());
}

TEST(AudioSources, PlayStopLoopAndTheListenerVolume) {
    SceneRig r;
    auto* src = r.radio->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    ASSERT_NE(src->clip, nullptr);
    EXPECT_FALSE(src->IsPlaying());
    src->Play();
    ASSERT_TRUE(src->IsPlaying());
    ASSERT_NE(r.rec->LastCall("Play"), nullptr);
    const RecordingAudioBackend::Call play = *r.rec->LastCall("Play"); // a copy: the record grows
    EXPECT_EQ(play.Text(), "Play voice=1 sample=Audio/Test/Blip loop=false gain=0.500 pan=0.000");
    EXPECT_EQ(r.rec->SampleLoads("Audio/Test/Blip"), 1) << "decoded at the first play";

    r.audio->SetListenerVolume(0.5f);
    src->SetVolume(0.8f);
    r.te.Step();
    EXPECT_NEAR(r.rec->Voice(play.voice)->gain, 0.4f, 1e-4);
    r.audio->SetListenerVolume(7);
    r.te.Step();
    EXPECT_NEAR(r.rec->Voice(play.voice)->gain, 0.8f, 1e-4);

    // Played out.
    r.rec->Finish(play.voice);
    r.te.Step();
    EXPECT_FALSE(src->IsPlaying());

    src->SetLoop(true);
    src->Play();
    EXPECT_TRUE(r.rec->LastCall("Play")->loop);
    r.radio->SetActive(false);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_TRUE(r.rec->PlayingVoices("Audio/Test/Blip").empty());
    src->Play();
    EXPECT_FALSE(src->IsPlaying()) << "a disabled source stays quiet";

    src->playOnEnable = true;
    r.radio->SetActive(true);
    EXPECT_TRUE(src->IsPlaying());
    src->SetClip(nullptr);
    EXPECT_FALSE(src->IsPlaying());
}
