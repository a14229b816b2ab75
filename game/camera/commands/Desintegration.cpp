#include "game/camera/commands/Desintegration.h"

#include "engine/core/Log.h"

namespace velmo {

void Desintegration::OnEnter() {
    ShaderLerp* lerp = script.Get();
    if (!lerp) {
        Log::Warning("{}: no shader value to move (field 'script' is empty)", Where());
        return Continue();
    }
    lerp->DoLerp(target, duration);
    if (waitforCompletion && duration > 0)
        ContinueAfter(duration);
    else
        Continue();
}

} // namespace velmo
