#include "game/core/ExtensionMethod.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace velmo {

void ExtensionMethod::SetAlpha(SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}

void ExtensionMethod::SetAlpha(Image* image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

} // namespace velmo
