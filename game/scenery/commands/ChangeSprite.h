#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// Gives a sprite renderer of the scene another picture (a sprite, or a flowchart variable holding one).
class ChangeSprite : public Command {
public:
    Ref<SpriteRenderer> sr;
    VariableData spriteData;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("sr", sr);
        v("spriteData", spriteData);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;
    // The picture a sprite value holds now; null when it holds none or something else.
    static std::shared_ptr<Sprite> SpriteOf(const VariableData& value);
    // Checks at load that a sprite value can hold a sprite.
    static void CheckSpriteValue(VariableData& value, const char* field, CommandLoadContext& ctx);

protected:
    void OnEnter() override;
};

} // namespace velmo
