/*
 * Runs on the static helpers of ChangeSprite, so a change to the checks or the lookup there alters
 * this command too. Only the summary differs.
 */
#include "game/scenery/commands/ChangeSpriteFromVariable.h"

#include "engine/core/GameObject.h"
#include "game/scenery/commands/ChangeSprite.h"

namespace velmo {

void ChangeSpriteFromVariable::OnLoaded(CommandLoadContext& ctx) {
    ChangeSprite::CheckSpriteValue(sprite, "sprite", ctx);
}

void ChangeSpriteFromVariable::OnEnter() {
    if (SpriteRenderer* r = spritRenderer.Get()) r->sprite = ChangeSprite::SpriteOf(sprite);
    Continue();
}

std::string ChangeSpriteFromVariable::GetSummary() const {
    SpriteRenderer* r = spritRenderer.Get();
    if (!r) return "no object to replace";
    auto s = ChangeSprite::SpriteOf(sprite);
    // A variable is shown by its key, so "hat" gives "{$hat}"; a fixed sprite gives its path.
    return r->gameObject()->name + " replaced into " +
           (sprite.variable ? "{$" + sprite.variable->Key() + "}"
            : s             ? s->Path()
                            : "");
}

} // namespace velmo
