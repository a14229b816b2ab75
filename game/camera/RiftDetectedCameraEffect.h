#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraFilter.h"
#include "game/camera/ZizoSpellCameraEffect.h"

namespace velmo {

// The rift sense: the spell effect held on, with the glitch filter over it, while a rift is near.
class RiftDetectedCameraEffect : public Component {
public:
    Ref<ZizoSpellCameraEffect> zizoSpellCameraEffect;
    Ref<CameraFilter> glitch;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("zizoSpellCameraEffect", zizoSpellCameraEffect);
        v("glitch", glitch);
    }

    void Show(bool transition);
    void Hide(bool transition);
};

} // namespace velmo
