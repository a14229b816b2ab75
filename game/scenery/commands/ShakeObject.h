#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/tween/ShakeSettings.h"
#include "game/scenery/ShakeObjectPreset.h"

#include <memory>

namespace velmo {

// Shakes an object about where it stands and puts it back there; a running move ends at its target
// first. Goes on at once.
class ShakeObject : public Command {
public:
    static constexpr float RANDOMNESS = 90;
    enum class Value { Preset = 0, Custom = 1 };

    Ref<GameObject> objectToMove;
    Value value = Value::Preset;
    std::shared_ptr<ShakeObjectPreset> preset;
    bool overrideDuration = false;
    float duration = 0.5f;
    float strength = 1;
    int vibrato = 10;
    bool x = true;
    bool y = true;
    bool fadeOut = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("objectToMove", objectToMove);
        v("value", value);
        v("preset", preset);
        v("overrideDuration", overrideDuration);
        v("duration", duration);
        v("strength", strength);
        v("vibrato", vibrato);
        v("x", x);
        v("y", y);
        v("fadeOut", fadeOut);
    }
    std::string GetSummary() const override;
    // The duration and settings this command shakes with; false without a preset to read.
    bool Settings(float& seconds, ShakeSettings& settings) const;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<ShakeObject::Value> {
    static constexpr std::pair<ShakeObject::Value, const char*> values[] = {
        {ShakeObject::Value::Preset, "Preset"}, {ShakeObject::Value::Custom, "Custom"}};
};

} // namespace velmo
