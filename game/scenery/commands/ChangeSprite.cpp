/*
 * Checks a sprite value at load and reads it again when the command runs, as a variable may have
 * changed since. Both helpers are static, so other commands can share the rules.
 */
#include "game/scenery/commands/ChangeSprite.h"

#include "engine/core/GameObject.h"

namespace velmo {

std::shared_ptr<Sprite> ChangeSprite::SpriteOf(const VariableData& value) {
    if (!value.present && !value.variable) return nullptr;
    if (auto* asset = std::get_if<std::shared_ptr<Asset>>(&value.Value()))
        return std::dynamic_pointer_cast<Sprite>(*asset);
    return nullptr;
}

void ChangeSprite::CheckSpriteValue(VariableData& value, const char* field, CommandLoadContext& ctx) {
    if (!value.present && !value.variable) return;
    if (!value.CoerceTo(VariableType::Asset)) ctx.Fail(std::string("'") + field + "' must hold a sprite");
    // Only a fixed value is tested: a variable's content is not final yet, and an explicit null is
    // allowed.
    if (!value.variable && !value.nullLiteral && !SpriteOf(value))
        ctx.Fail(std::string("'") + field + "' names an asset that is no sprite");
}

void ChangeSprite::OnLoaded(CommandLoadContext& ctx) {
    CheckSpriteValue(spriteData, "spriteData", ctx);
}

void ChangeSprite::OnEnter() {
    // A value without a sprite gives null, which clears the picture.
    if (SpriteRenderer* r = sr.Get()) r->sprite = SpriteOf(spriteData);
    Continue();
}

std::string ChangeSprite::GetSummary() const {
    SpriteRenderer* r = sr.Get();
    if (!r) return "no object to replace";
    auto s = SpriteOf(spriteData);
    return r->gameObject()->name + " replaced into " + (s ? s->Path() : "??");
}

} // namespace velmo
