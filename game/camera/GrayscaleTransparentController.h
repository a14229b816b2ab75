#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace velmo {

// The grey-out of what lies beneath: on a sprite with a "GrayscaleTransparent" material it greys the
// screen under the sprite, on a camera filter (shader "Grayscale") the whole camera image.
class GrayscaleTransparentController : public Component {
public:
    static constexpr const char* AMOUNT = "_EffectAmount";

    void SetEffectAmount(float v);

protected:
    void Awake() override;

private:
    Material* material_ = nullptr;
};

} // namespace velmo
