/*
 * Sets up the audio manager for a test inside a real engine whose audio backend records calls
 * instead of sounding them. The constructor resets the process-wide switches and the save data,
 * optionally loads the banks itself, and only then loads the scene, because the manager picks up
 * that state as it starts. Tests then normally call WaitForBanks, trigger requests with Send or on
 * the manager directly, let time pass with Seconds and count results with Playing and Plays. The
 * destructor puts the shared state back for the next test.
 */
#pragma once
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "game/audio/AudioManager.h"
#include "game/core/MapInfo.h"
#include "game/core/TonvekLoaderState.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {

// The sample behind an event has another name: the tests find OTHER as StepA, THIRD as Blip and
// WIND as StepB, and Tone alone matches.
inline const AudioEventRef TONE = AudioEventRef::FromPath("event:/Music/Tone");
inline const AudioEventRef OTHER = AudioEventRef::FromPath("event:/Music/Other");
inline const AudioEventRef THIRD = AudioEventRef::FromPath("event:/Music/Third");
inline const AudioEventRef WIND = AudioEventRef::FromPath("event:/Amb/Wind");
inline const AudioEventRef BLIP = AudioEventRef::FromPath("event:/SFX/Blip");

// The audio-manager fixture on the recording backend, the process-wide switches back at their start
// values, the main file's volumes as given and the scene loaded with its banks in.
struct ManagerRig {
    // The engine is declared first because the members below are initialised from it, and members
    // are destroyed in reverse order, so it also outlives them.
    TestEngine te{"audio-manager"};
    AudioSystem* audio = te.engine().GetModule<AudioSystem>();
    // The audio system takes ownership of the backend; this pointer is just a view of it for
    // reading voices and calls.
    RecordingAudioBackend* rec = audio->UseBackend(std::make_unique<RecordingAudioBackend>());
    AudioManager* am = nullptr;

    explicit ManagerRig(const std::string& scene = "Manager", float soundVolume = 1, float musicVolume = 1,
                        bool preloaded = false) {
        MapInfo::CanChangeBgm() = true;
        MapInfo::CanChangeAmbience() = true;
        TonvekLoaderState::Loaded() = false;
        // Destroying the instance first drops what an earlier test saved; the next access builds a
        // new one that receives the volumes.
        VelmoSaveManager::DestroyInstance();
        VelmoSaveManager::Instance().mainData.masterSoundVolume = soundVolume;
        VelmoSaveManager::Instance().mainData.masterMusicVolume = musicVolume;
        if (preloaded) {
            for (const char* b : {"Master", "Game", "Master.strings"})
                audio->LoadBank(b);
            // The limit of 30 frames keeps a load that never finishes from hanging the run. Both
            // conditions count, as banks can be in while their sample data is still loading.
            for (int i = 0; i < 30 && (!audio->AllBanksLoaded() || audio->AnySampleDataLoading()); ++i)
                te.Step();
            TonvekLoaderState::Loaded() = true;
        }
        std::string error;
        // An ASSERT cannot be used in a constructor, so a failed load is reported here and the
        // tests check the manager pointer themselves.
        EXPECT_TRUE(te.Scenes().LoadScene(scene, LoadSceneMode::Single, &error)) << error;
        am = AudioManager::Instance();
    }
    ~ManagerRig() {
        TonvekLoaderState::Loaded() = false;
        MapInfo::CanChangeBgm() = MapInfo::CanChangeAmbience() = true;
        player.reset();
        VelmoSaveManager::DestroyInstance();
    }

    void WaitForBanks() {
        // Gives up after 60 frames, one second, and then fails below instead of looping on.
        for (int i = 0; i < 60 && am && am->IsLoadingBanks(); ++i)
            te.Step();
        ASSERT_TRUE(am);
        ASSERT_FALSE(am->IsLoadingBanks());
    }
    void Send(const char* message) { EXPECT_TRUE(Flowchart::BroadcastMessage(message)) << message; }
    // Steps until that many seconds of frames have run.
    void Seconds(float s) { te.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Voices that are fading out are included, so a stopped track counts until its fade-out ends.
    size_t Playing(const char* sample) const { return rec->PlayingVoices(sample).size(); }
    // Plays started of that sample since the start of the test.
    int Plays(const std::string& sample) const {
        // Operation and sample must both match. Clearing the backend's calls starts this count
        // again.
        int n = 0;
        for (auto& c : rec->Calls())
            if (c.op == "Play" && c.name == sample) ++n;
        return n;
    }
    // A player controller stands in: the distance rule measures from its object.
    NullPlayer playerService;
    std::unique_ptr<Registered<PlayerService>> player;
    GameObject* MakePlayer(Vec3 at) {
        GameObject* p = te.Scenes().CreateGameObject("Player");
        p->transform.SetPosition(at);
        // The object is set before the service is registered, so whoever finds the service also
        // finds a player.
        playerService.object = p;
        player = std::make_unique<Registered<PlayerService>>(playerService);
        return p;
    }
    // Ends the registration alone; the player object stays in the scene.
    void RemovePlayer() { player.reset(); }
};

} // namespace velmo::test
