#pragma once
#include "support/TestEngine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {

// A headless engine on the audio fixture with the recording backend in place of SDL_mixer.
struct AudioRig {
    TestEngine te{"audio-basic"};
    AudioSystem* audio = te.engine().GetModule<AudioSystem>();
    RecordingAudioBackend* rec = audio->UseBackend(std::make_unique<RecordingAudioBackend>());

    // The three fixture banks with their sample data, fully loaded.
    void LoadBanks() {
        for (const char* b : {"Master", "Test", "Master.strings"})
            audio->LoadBank(b);
        for (int i = 0; i < 30 && (!audio->AllBanksLoaded() || audio->AnySampleDataLoading()); ++i)
            te.Step();
        ASSERT_TRUE(audio->AllBanksLoaded());
        ASSERT_FALSE(audio->AnySampleDataLoading());
    }
    // Gain the backend holds for the instance's voice now.
    float Gain(const AudioEventInstance& i) const {
        auto* v = rec->Voice(i.State() ? i.State()->voice : 0);
        return v ? v->gain : -1.0f;
    }
    const RecordingAudioBackend::VoiceState* VoiceOf(const AudioEventInstance& i) const {
        return rec->Voice(i.State() ? i.State()->voice : 0);
    }
};

} // namespace velmo::test
