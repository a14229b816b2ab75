#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/camera/ShaderLerp.h"

#include <string>

namespace velmo {

// Moves a shader value (a sprite's disintegration) to a target over a duration; with waitforCompletion
// the block goes on after the duration.
class Desintegration : public Command {
public:
    Ref<ShaderLerp> script;
    float target = 1;
    float duration = 1;
    bool waitforCompletion = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("script", script);
        v("target", target);
        v("duration", duration);
        v("waitforCompletion", waitforCompletion);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
