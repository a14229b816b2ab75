#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace velmo {

// The sky behind an outdoor room. The weather manager gives its renderer the picture of the weather; a
// room may bring its own pictures.
class SkyBackground : public Component {
public:
    std::shared_ptr<Sprite> customSkyNormal;
    std::shared_ptr<Sprite> customSkyRainNormal;
    std::shared_ptr<Sprite> customSkyRainHeavy;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("customSkyNormal", customSkyNormal);
        v("customSkyRainNormal", customSkyRainNormal);
        v("customSkyRainHeavy", customSkyRainHeavy);
    }

    SpriteRenderer* Renderer() const;
    // The one of the loaded scenes (the first found), or null; includeInactive also finds one in a room
    // that is still being set up.
    static SkyBackground* Find(bool includeInactive = false);
};

} // namespace velmo
