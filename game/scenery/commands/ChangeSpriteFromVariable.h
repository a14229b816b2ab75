/*
 * Declares a command with the same steps as ChangeSprite but its own field names, without
 * inheriting from it.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// The same as ChangeSprite, as older scenes name it.
class ChangeSpriteFromVariable : public Command {
public:
    Ref<SpriteRenderer> spritRenderer;
    VariableData sprite;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        // The key repeats the member's spelling, and scene data has to match it letter for letter.
        v("spritRenderer", spritRenderer);
        v("sprite", sprite);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
