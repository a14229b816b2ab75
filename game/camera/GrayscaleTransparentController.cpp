#include "game/camera/GrayscaleTransparentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/camera/VelmoMainCamera.h"

namespace velmo {

void GrayscaleTransparentController::Awake() {
    // Its own copy, so greying one overlay leaves others sharing the material alone.
    if (auto* renderer = gameObject()->GetComponent<Drawable>())
        material_ = &renderer->GetMaterial();
    else if (auto* graphic = gameObject()->GetComponent<Graphic>())
        material_ = &graphic->GetMaterial();
    else if (auto* filter = gameObject()->GetComponent<CameraFilter>())
        material_ = &filter->GetMaterial();
    else
        Log::Error("GrayscaleTransparentController on '{}': the object has no renderer, UI graphic or camera "
                   "filter to grey with",
                   gameObject()->name);
    LayCanvasOverScreen();
}

void GrayscaleTransparentController::LayCanvasOverScreen() {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return; // a sprite or a camera filter: nothing to lay over the screen
    VelmoMainCamera* main = VelmoMainCamera::Instance();
    Camera* ui = main ? main->UICamera() : nullptr;
    if (!ui)
        Log::Warning("GrayscaleTransparentController on '{}': no UI camera of the main camera; canvas '{}' "
                     "draws as an overlay",
                     gameObject()->name, canvas->gameObject()->name);
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Ref<Camera>(ui);
    SetLayerBelow(*canvas->gameObject(), UI_LAYER);
}

void GrayscaleTransparentController::SetLayerBelow(GameObject& go, const char* layer) {
    go.layer = layer;
    for (int i = 0; i < go.ChildCount(); ++i)
        SetLayerBelow(*go.Child(i), layer);
}

void GrayscaleTransparentController::SetEffectAmount(float v) {
    if (material_) material_->SetFloat(AMOUNT, v);
}

} // namespace velmo
