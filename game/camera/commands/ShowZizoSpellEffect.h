#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Casts the camera's spell effect once (rise, stay, fall); with waitUntilFinished the block goes on when
// the stay is over, before the effect has faded.
class ShowZizoSpellEffect : public Command {
public:
    bool waitUntilFinished = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("waitUntilFinished", waitUntilFinished);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
