#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// Feeds its sprite's colour to its material's "_Color" every frame, so animating the sprite's colour
// drives a "Multiply" sprite.
class ScreenMultiplyConnector : public Component {
public:
    static constexpr const char* COLOR = "_Color";

    Ref<SpriteRenderer> sr;

protected:
    void Start() override;
    void Update() override;
};

} // namespace velmo
