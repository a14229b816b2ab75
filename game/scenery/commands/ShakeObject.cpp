#include "game/scenery/commands/ShakeObject.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace velmo {

bool ShakeObject::Settings(float& seconds, ShakeSettings& settings) const {
    float s = strength;
    int vib = vibrato;
    bool onX = x, onY = y;
    seconds = duration;
    if (value == Value::Preset) {
        if (!preset) return false;
        if (!overrideDuration) seconds = preset->duration;
        s = preset->strength;
        vib = preset->vibrato;
        onX = preset->x;
        onY = preset->y;
    }
    settings.strength = {onX ? s : 0, onY ? s : 0, 0};
    settings.vibrato = vib;
    // The preset's own randomness is not used: every shake turns by the same amount.
    settings.randomness = RANDOMNESS;
    settings.fadeOut = fadeOut;
    return true;
}

void ShakeObject::OnEnter() {
    GameObject* o = objectToMove.Get();
    float seconds = 0;
    ShakeSettings settings;
    if (o && !Settings(seconds, settings))
        Log::Warning("{}: no shake preset; '{}' stays still", Where(), o->name);
    if (o && Settings(seconds, settings)) {
        // A running shake snaps back to its start and a running move lands, so the new shake is about
        // where the object should be.
        Tweens::Kill(o, true);
        Tweens::ShakePosition(o, seconds, settings);
    }
    Continue();
}

std::string ShakeObject::GetSummary() const {
    if (!objectToMove.Get()) return "error : no object";
    const char* fade = fadeOut ? " Fadeout" : "";
    if (value == Value::Custom)
        return fmt::format("Dur :{} Str :{} Vib :{}", duration, strength, vibrato) + fade;
    if (!preset) return "error : no preset";
    return preset->Name() + (overrideDuration ? fmt::format(" Dur :{}", duration) : "") + fade;
}

} // namespace velmo
