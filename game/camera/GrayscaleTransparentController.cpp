#include "game/camera/GrayscaleTransparentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

void GrayscaleTransparentController::Awake() {
    // Its own copy, so greying one overlay leaves others sharing the material alone.
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>())
        material_ = &sr->GetMaterial();
    else if (auto* filter = gameObject()->GetComponent<CameraFilter>())
        material_ = &filter->GetMaterial();
    else
        Log::Error(
            "GrayscaleTransparentController on '{}': the object has no sprite renderer or camera filter "
            "to grey with",
            gameObject()->name);
}

void GrayscaleTransparentController::SetEffectAmount(float v) {
    if (material_) material_->SetFloat(AMOUNT, v);
}

} // namespace velmo
