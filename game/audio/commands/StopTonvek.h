#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/flow/Command.h"

namespace velmo {

// Stops music, ambience or the latest one-shot. A music fade runs on the flowchart's own object, so it
// ends part-way when that object goes.
class StopTonvek : public Command {
public:
    enum class SoundType { ambience = 0, SFX = 1, BGM = 2 };

    SoundType typeTonvek = SoundType::ambience;
    bool fadeOut = false;
    float fadeOutDur = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("typeTonvek", typeTonvek);
        v("fadeOut", fadeOut);
        v("fadeOutDur", fadeOutDur);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<StopTonvek::SoundType> {
    static constexpr std::pair<StopTonvek::SoundType, const char*> values[] = {
        {StopTonvek::SoundType::ambience, "ambience"},
        {StopTonvek::SoundType::SFX, "SFX"},
        {StopTonvek::SoundType::BGM, "BGM"},
    };
};

} // namespace velmo
