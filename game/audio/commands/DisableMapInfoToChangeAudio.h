#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Keeps the music and/or the ambience through the next room set-up, until the next scene change.
class DisableMapInfoToChangeAudio : public Command {
public:
    bool disableBGM = false;
    bool disableAmbience = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("disableBGM", disableBGM);
        v("disableAmbience", disableAmbience);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
