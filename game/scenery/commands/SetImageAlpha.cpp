/*
 * Writes one alpha value into an image and continues, even when the image is unset. The value is
 * not clamped here, and the summary shows a variable's key instead of its number.
 */
#include "game/scenery/commands/SetImageAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/flow/ValueText.h"

#include <fmt/format.h>

namespace velmo {

void SetImageAlpha::OnEnter() {
    if (Image* i = image.Get()) i->color.a = alpha.Value();
    Continue();
}

std::string SetImageAlpha::GetSummary() const {
    Image* i = image.Get();
    if (!i) return "Error: no image";
    return fmt::format("{} to {}", i->gameObject()->name,
                       alpha.variable ? "{$" + alpha.variable->Key() + "}"
                                      : ValueText::FormatFloat(alpha.value));
}

} // namespace velmo
