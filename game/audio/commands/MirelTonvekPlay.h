#pragma once
#include "engine/audio/AudioEventRef.h"
#include "engine/core/EnumInfo.h"
#include "engine/flow/Command.h"

namespace velmo {

// Plays music, ambience or a one-shot through the audio manager. Music and ambience started here survive
// the next room set-up until the next scene change.
class MirelTonvekPlay : public Command {
public:
    enum class SoundType { ambience = 0, SFX = 1, BGM = 2 };

    AudioEventRef eventSound;
    SoundType typeTonvek = SoundType::ambience;
    bool customBGMFading = false;
    float fadeOutDur = 0;
    float volume = 1;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("eventSound", eventSound);
        v("typeTonvek", typeTonvek);
        v("customBGMFading", customBGMFading);
        v("fadeOutDur", fadeOutDur);
        v("volume", volume);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<MirelTonvekPlay::SoundType> {
    static constexpr std::pair<MirelTonvekPlay::SoundType, const char*> values[] = {
        {MirelTonvekPlay::SoundType::ambience, "ambience"},
        {MirelTonvekPlay::SoundType::SFX, "SFX"},
        {MirelTonvekPlay::SoundType::BGM, "BGM"},
    };
};

} // namespace velmo
