#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace velmo {

class GameObject;

// The grey-out of what lies beneath, driven by "_EffectAmount" (0 no change .. 1 fully grey). On a renderer
// or a UI image with a "GrayscaleTransparent" material it greys the screen under it, on a camera filter
// (shader "Grayscale") the whole camera image. At creation it takes its own copy of the material, and lays
// its canvas over the screen with the main camera's UI camera, on the layer "UI".
class GrayscaleTransparentController : public Component {
public:
    static constexpr const char* AMOUNT = "_EffectAmount";
    static constexpr const char* UI_LAYER = "UI";

    void SetEffectAmount(float v);

protected:
    void Awake() override;

private:
    void LayCanvasOverScreen();
    static void SetLayerBelow(GameObject& go, const char* layer);

    Material* material_ = nullptr;
};

} // namespace velmo
