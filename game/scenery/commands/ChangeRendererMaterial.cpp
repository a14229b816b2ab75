/*
 * Swaps the material only when both references are set; the flow continues either way, and the
 * summary reports an incomplete command.
 */
#include "game/scenery/commands/ChangeRendererMaterial.h"

#include "engine/core/GameObject.h"

namespace velmo {

void ChangeRendererMaterial::OnEnter() {
    if (Drawable* r = renderer.Get(); r && material) r->SetMaterial(material);
    Continue();
}

std::string ChangeRendererMaterial::GetSummary() const {
    Drawable* r = renderer.Get();
    if (!r || !material) return "Error : no renderer or material";
    return r->gameObject()->name + " to " + material->Name();
}

} // namespace velmo
