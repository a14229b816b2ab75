/*
 * Drives the audio manager through real engine frames on a recording backend and checks which
 * music and ambience play, how loud they are and whether the room may still change them. A test
 * builds a ManagerRig, waits for the banks, sends requests either by direct call or through
 * flowchart messages, steps frames and then reads three places: the manager's current event and
 * instance, the backend's voices and recorded calls, and the process-wide MapInfo flags. Requests
 * made before the banks are in are covered by the start tests, which is why they skip or delay
 * that wait. Voices are looked up by sample name, which differs from the event name.
 */
#include "AudioManagerRig.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace velmo;
using namespace velmo::test;

TEST(AudioManagerStart, LoadsTheBanksItselfAndStartsWhatWasAskedMeanwhile) {
    ManagerRig r("StartMusic", 0.3f, 0.6f);
    ASSERT_TRUE(r.am);
    EXPECT_TRUE(r.am->IsLoadingBanks());
    r.WaitForBanks();
    EXPECT_TRUE(TonvekLoaderState::Loaded());
    int started = LogCapture::Find("YieldInit STARTED");
    int banks = LogCapture::Find("All Banks loaded!");
    int samples = LogCapture::Find("All sample data loaded!");
    // Checking the first position is enough: with it at zero or more, the two comparisons below
    // also fail if either later line is absent and its position negative.
    ASSERT_GE(started, 0);
    EXPECT_LT(started, banks);
    EXPECT_LT(banks, samples);

    // The main file's volumes: sound on the SFX bus and the listener, music on MUSIC and AMBN.
    EXPECT_FLOAT_EQ(r.audio->BusVolume("bus:/SFX"), 0.3f);
    EXPECT_FLOAT_EQ(r.audio->BusVolume("bus:/MUSIC"), 0.6f);
    EXPECT_FLOAT_EQ(r.audio->BusVolume("bus:/AMBN"), 0.6f);
    EXPECT_FLOAT_EQ(r.audio->ListenerVolume(), 0.3f);
    EXPECT_TRUE(r.am->sfxDialogueInstance.IsValid());
    EXPECT_EQ(r.am->soundBus.Path(), "bus:/SFX");

    // The intro asked for music, a parameter and ambience in its first frame, before any bank was read.
    r.te.Step();
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 1u);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.6f);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Parameter("Intensity"), 0.5f);
    EXPECT_EQ(r.Playing("Audio/Test/StepB"), 1u);
    EXPECT_FLOAT_EQ(r.am->ambInstance.Volume(), 0.4f);
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    EXPECT_FALSE(MapInfo::CanChangeAmbience());
    for (auto& line : LogCapture::Lines())
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;

    // A second manager removes its own object; the first stays and keeps its music.
    ASSERT_TRUE(r.te.Scenes().LoadScene("Second", LoadSceneMode::Additive));
    // The additive scene brings its own manager, which needs frames to remove itself; the single
    // Tone voice afterwards shows that the duplicate neither restarted nor doubled the music.
    r.te.Step(2);
    EXPECT_EQ(AudioManager::Instance(), r.am);
    EXPECT_EQ(r.te.Scenes().FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 1u);
}

TEST(AudioManagerStart, WithTheBanksAlreadyLoadedItStartsAtOnce) {
    // The last argument makes the rig load the banks and set the loaded flag before the scene, so
    // the manager has nothing to wait for and the checks follow without a WaitForBanks.
    ManagerRig r("Manager", 0.5f, 0.25f, true);
    ASSERT_TRUE(r.am);
    EXPECT_FALSE(r.am->IsLoadingBanks());
    EXPECT_FALSE(LogCapture::Contains("YieldInit STARTED"));
    EXPECT_FLOAT_EQ(r.audio->BusVolume("bus:/AMBN"), 0.25f);
    EXPECT_FLOAT_EQ(r.audio->ListenerVolume(), 0.5f);
}

TEST(AudioManagerVolume, ChangeVolumeClampsAndReturnsWhatItSet) {
    ManagerRig r;
    r.WaitForBanks();
    struct Case {
        float in, out;
    };
    // NaN has its own case because comparisons with it are false, so a plain low and high test
    // would let it through; it has to come out as 0. The return value and the bus are both
    // checked, since a caller may store the returned number as the real volume.
    for (Case c : {Case{1.7f, 1}, Case{-0.2f, 0}, Case{0.45f, 0.45f}, Case{NAN, 0}}) {
        EXPECT_FLOAT_EQ(AudioManager::ChangeVolume(r.am->musicBus, c.in), c.out) << c.in;
        EXPECT_FLOAT_EQ(r.audio->BusVolume("bus:/MUSIC"), c.out) << c.in;
    }
}

TEST(AudioManagerMusic, TheSameEventOnlyChangesTheVolume) {
    ManagerRig r;
    r.WaitForBanks();
    r.am->PlayBGM(TONE, 0.8f);
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    // The state identifies the running instance. Comparing it again later tells a kept track from
    // one that was stopped and started anew, which volume and event alone could not.
    auto first = r.am->bgmInstance.State();
    r.te.Step(10);

    // Again, by path and by id: no restart, no flag change, the new volume.
    MapInfo::CanChangeBgm() = true;
    r.am->PlayBGM(TONE, 0.3f);
    r.am->PlayBGM(AudioEventRef{"11111111-0000-0000-0000-000000000001", ""}, 0.35f);
    EXPECT_EQ(r.am->bgmInstance.State(), first);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.35f);
    EXPECT_TRUE(MapInfo::CanChangeBgm());
    EXPECT_EQ(r.Plays("Audio/Test/Tone"), 1);
    // The ten frames stepped above are about 167 ms at 60 a second, so a position past 100 means
    // that the track kept its place through both repeated requests.
    EXPECT_GT(r.am->GetBGMTimelinePosition(), 100);

    // Fading to the same event changes nothing but the flag.
    r.am->PlayBGMFading(TONE, 1, 0.9f);
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    // Waiting 1.5 s outlasts the 1 s fade, so a fade or a late volume change to 0.9 would have
    // shown by now.
    r.Seconds(1.5f);
    EXPECT_EQ(r.am->bgmInstance.State(), first);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.35f);
    EXPECT_EQ(r.Plays("Audio/Test/Tone"), 1);

    // Another event replaces it: the old one fades out by its own fade-out, the new one reads "Volume".
    r.am->PlayBGM(OTHER, 1);
    EXPECT_FLOAT_EQ(r.am->bgmVolumeParameter, 0.8f);
    EXPECT_TRUE(r.am->currentBGM == OTHER);
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 1u) << "still fading";
    // 18 frames are 0.3 s, just past Tone's own fade-out of 0.25 s. Until then both tracks sound,
    // because a fading voice still counts as playing.
    r.Seconds(0.3f);
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 0u);
    EXPECT_EQ(r.Playing("Audio/Test/StepA"), 1u);
}

TEST(AudioManagerMusic, StopsPausesAndAmbienceActOnlyOnCurrentTracks) {
    ManagerRig r;
    r.WaitForBanks();
    // Nothing current: nothing happens, yet the stops still keep the room from changing the tracks.
    r.am->BGMSetPaused(true);
    r.am->AmbienceSetPaused(true);
    r.am->ChangeAmbienceParameter("Gust", 1);
    r.am->StopBGM();
    r.am->StopAmbience();
    // The pause calls must not reach the backend when there is no current track, so the recorder
    // is checked rather than the manager.
    EXPECT_EQ(r.rec->Count("SetPaused"), 0);
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    EXPECT_FALSE(MapInfo::CanChangeAmbience());

    // The flag is set back to true by hand, here and again below, so that the following request
    // can be seen to clear it. Without this the check would pass on the value left by the earlier
    // stop.
    MapInfo::CanChangeAmbience() = true;
    r.am->PlayAmbience(WIND, 0.5f);
    EXPECT_FALSE(MapInfo::CanChangeAmbience());
    MapInfo::CanChangeAmbience() = true;
    r.am->PlayAmbience(WIND, 0.2f);
    EXPECT_FALSE(MapInfo::CanChangeAmbience()) << "every ambience request clears it";
    EXPECT_FLOAT_EQ(r.am->ambInstance.Volume(), 0.2f);
    // The second request for the same ambience only changed its volume, so the recorder still
    // holds one start.
    EXPECT_EQ(r.Plays("Audio/Test/StepB"), 1);
    r.am->AmbienceSetPaused(true);
    EXPECT_TRUE(r.am->ambInstance.IsPaused());
    r.am->AmbienceSetPaused(false);

    r.am->PlayBGM(TONE, 1);
    r.am->BGMSetPaused(true);
    EXPECT_TRUE(r.am->bgmInstance.IsPaused());
    r.am->BGMSetPaused(false);

    // Both stop with their events' fade-outs (0.25 s and 0.5 s).
    AudioEventInstance music = r.am->bgmInstance;
    r.am->StopBGM();
    r.am->StopAmbience();
    EXPECT_TRUE(r.am->currentBGM.IsNull());
    EXPECT_TRUE(r.am->currentAmbience.IsNull());
    // The stop empties the manager's current track, so the state is read through the copy of the
    // instance taken before it.
    EXPECT_EQ(music.PlaybackState(), AudioPlaybackState::Stopping);
    // The times are chosen to tell the two fade-outs apart: at 0.35 s the music's 0.25 s is over
    // while the ambience's 0.5 s still runs, and at 0.65 s both are done.
    r.Seconds(0.35f);
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 0u);
    EXPECT_EQ(r.Playing("Audio/Test/StepB"), 1u);
    r.Seconds(0.3f);
    EXPECT_EQ(r.Playing("Audio/Test/StepB"), 0u);
}

TEST(AudioManagerMusic, AFadeOutRunsOverFramesAndTheSameEventComesBack) {
    ManagerRig r;
    r.WaitForBanks();
    r.Send("PlayTone");
    auto track = r.am->bgmInstance.State();
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.8f);
    r.Send("FadeTone");
    std::vector<float> volumes;
    // The fade is sampled once a frame, and the 62 frames leave two to spare over one second, so
    // the last sample is the settled end value.
    for (int i = 0; i < 62; ++i) {
        r.te.Step();
        volumes.push_back(r.am->bgmInstance.Volume());
    }
    // Equal neighbours are allowed, since the volume may stand still in the first and last frames;
    // it may just never rise.
    for (size_t i = 1; i < volumes.size(); ++i)
        EXPECT_LE(volumes[i], volumes[i - 1]) << i;
    // The default curve slows down at the end: half-way it is well below the straight line.
    EXPECT_GT(volumes[29], 0.05f);
    // A straight line from 0.8 would be at 0.4 after 30 frames. The limit of 0.3 therefore rejects
    // a linear fade, and the lower limit of 0.05 rejects one that drops to silence at once.
    EXPECT_LT(volumes[29], 0.3f);
    EXPECT_FLOAT_EQ(volumes.back(), 0);
    // Silent but running and still current.
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 1u);
    EXPECT_TRUE(r.am->currentBGM == TONE);

    r.am->PlayBGM(TONE, 0.6f);
    // Half a second of frames after the request shows that nothing left of the fade pulls the
    // volume down again. The track itself was never stopped, so its state and its single start are
    // unchanged.
    r.Seconds(0.5f);
    EXPECT_EQ(r.am->bgmInstance.State(), track);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.6f);
    EXPECT_EQ(r.Plays("Audio/Test/Tone"), 1);
}

TEST(AudioManagerMusic, AFlowchartFadeEndsWithTheFlowchartsObject) {
    ManagerRig r;
    r.WaitForBanks();
    r.Send("PlayTone");
    r.Send("FadeTone");
    r.Seconds(0.25f);
    float partWay = r.am->bgmInstance.Volume();
    // The volume must still be clearly above silence here; otherwise the later comparison would
    // also hold for a fade that had simply finished.
    EXPECT_GT(partWay, 0.1f);
    // The fade is bound to the object whose flowchart started it, not to the manager. Destroying
    // that object freezes the volume near where it stood, and the tolerance of 0.05 leaves room
    // for a last small step.
    r.te.engine().Destroy(r.te.Scenes().Find("FadeStory"));
    r.Seconds(1);
    EXPECT_NEAR(r.am->bgmInstance.Volume(), partWay, 0.05f);
}

TEST(AudioManagerMusic, ACrossFadeStartsTheNewTrackAtTheRequestedVolume) {
    ManagerRig r;
    r.WaitForBanks();
    r.Send("PlayTone");
    MapInfo::CanChangeBgm() = true;
    r.Send("CrossToOther");
    EXPECT_FALSE(MapInfo::CanChangeBgm());
    r.Seconds(0.5f);
    EXPECT_TRUE(r.am->currentBGM == TONE) << "the old track stays current while it fades";
    EXPECT_LT(r.am->bgmInstance.Volume(), 0.8f);
    EXPECT_EQ(r.Plays("Audio/Test/StepA"), 0);
    // Together with the half second before, this makes 63 frames, just past the end of the fade.
    // The old track is already silent by then, without its own 0.25 s fade-out being added.
    r.Seconds(0.55f);
    EXPECT_TRUE(r.am->currentBGM == OTHER);
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 0u) << "stopped at once";
    EXPECT_EQ(r.Playing("Audio/Test/StepA"), 1u);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.7f);
    // Another second at 0.7 shows that the new track does not fade in and that no old fade still
    // works on the shared instance.
    r.Seconds(1);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.7f);

    // Without a fade time the switch is immediate and skips the old event's fade-out.
    r.am->PlayBGMFading(THIRD, 0, 0.4f);
    r.te.Step();
    EXPECT_EQ(r.Playing("Audio/Test/StepA"), 0u);
    EXPECT_EQ(r.Playing("Audio/Test/Blip"), 1u);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), 0.4f);
}

// Whatever fade or cross-fade an earlier request left running, the latest request decides what plays and
// how loud.
TEST(AudioManagerMusic, ANewRequestCancelsAPendingCrossFadeAndARunningFadeOut) {
    struct Case {
        const char* name;
        const char* before; // message that starts the fade or cross-fade on Tone
        std::function<void(AudioManager&)> request;
        AudioEventRef current; // null: none
        float volume;
    };
    std::vector<Case> cases = {
        {"cross-fade, then the same event", "CrossToOther", [](AudioManager& a) { a.PlayBGM(TONE, 0.5f); },
         TONE, 0.5f},
        {"cross-fade, then a third event", "CrossToOther", [](AudioManager& a) { a.PlayBGM(THIRD, 0.9f); },
         THIRD, 0.9f},
        {"cross-fade, then another cross-fade", "CrossToOther",
         [](AudioManager& a) { a.PlayBGMFading(THIRD, 0.2f, 0.6f); }, THIRD, 0.6f},
        {"cross-fade, then stop", "CrossToOther", [](AudioManager& a) { a.StopBGM(); }, {}, 0},
        {"fade-out, then the same event", "FadeTone", [](AudioManager& a) { a.PlayBGM(TONE, 0.6f); }, TONE,
         0.6f},
        {"fade-out, then a third event", "FadeTone", [](AudioManager& a) { a.PlayBGM(THIRD, 0.9f); }, THIRD,
         0.9f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for every case gives fresh flags and an empty call record, so the counts below
        // belong to this case alone.
        ManagerRig r;
        r.WaitForBanks();
        r.Send("PlayTone");
        r.Send(c.before);
        // 0.4 s falls inside the fade: the cross-fade test above still finds the old track current
        // after 0.5 s. The request therefore interrupts work in progress.
        r.Seconds(0.4f);
        c.request(*r.am);
        // 1.5 s is longer than what remained of the old fade plus the 0.2 s cross-fade of the
        // third case, so anything not cancelled would have acted before the checks.
        r.Seconds(1.5f);
        EXPECT_TRUE(r.am->currentBGM == c.current) << r.am->currentBGM.ToString();
        if (!c.current.IsNull()) {
            EXPECT_FLOAT_EQ(r.am->bgmInstance.Volume(), c.volume);
        }
        EXPECT_EQ(r.Plays("Audio/Test/StepA"), 0) << "the cancelled cross-fade never starts its track";
        // Counting all voices also catches an old track that runs on silently beside the new one.
        EXPECT_EQ(r.rec->PlayingVoices().size(), c.current.IsNull() ? 0u : 1u);
    }
}

TEST(AudioManagerUnknownEvents, AreInertAndTheNextTrackPlays) {
    ManagerRig r;
    r.WaitForBanks();
    // Clearing the record first makes the zero count of starts below cover just the unknown
    // requests.
    r.rec->ClearCalls();
    auto nope = AudioEventRef::FromPath("event:/Music/Nope");
    r.am->PlayBGM(nope, 1);
    r.am->ChangeBGMParameter("Volume", 0.5f);
    r.am->BGMSetPaused(true);
    r.am->PlayAmbience(AudioEventRef::FromPath("event:/Amb/Nope"), 1);
    EXPECT_FALSE(r.am->PlaySFX("event:/SFX/Nope").IsValid());
    EXPECT_FALSE(r.am->PlaySFX("SFX/NoPrefix").IsValid());
    EXPECT_FALSE(r.am->PlaySFX(AudioEventRef{}, 1).IsValid());
    r.am->StopLatestSFX(true);
    r.te.Step(3);
    // The unknown event still becomes the current one, although nothing plays for it. The known
    // track requested below must therefore replace it like any other.
    EXPECT_TRUE(r.am->currentBGM == nope);
    EXPECT_EQ(r.am->GetBGMTimelinePosition(), 0);
    EXPECT_EQ(r.rec->Count("Play"), 0);
    EXPECT_TRUE(LogCapture::Contains("Audio: unknown event 'event:/Music/Nope'"));

    r.am->PlayBGM(TONE, 1);
    r.am->PlayAmbience(WIND, 1);
    r.te.Step();
    EXPECT_EQ(r.Playing("Audio/Test/Tone"), 1u);
    EXPECT_EQ(r.Playing("Audio/Test/StepB"), 1u);
}
