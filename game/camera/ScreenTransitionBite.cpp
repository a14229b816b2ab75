#include "game/camera/ScreenTransitionBite.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace velmo {

void ScreenTransitionBite::LateUpdate() {
    if (Camera* cam = Camera::Main()) {
        const Vec3 c = cam->transform().Position();
        const Vec3 p = transform().Position();
        transform().SetPosition({c.x, c.y, p.z});
    }
}

void ScreenTransitionBite::MovePanels(float topY, float bottomY, float time, bool closing) {
    const float ys[2] = {topY, bottomY};
    RectTransform* panels[2] = {transitionTop.Get(), transitionBottom.Get()};
    for (int i = 0; i < 2; ++i) {
        RectTransform* rt = panels[i];
        if (!rt) continue;
        // A new movement replaces one still running, so the panels never pull two ways.
        Tweens::Kill(rt);
        Ref<RectTransform> ref(rt);
        Tweens::To(
            rt, [ref] { return ref ? ref->anchoredPosition.y : 0.0f; },
            [ref](float y) {
                if (RectTransform* r = ref.Get()) r->SetAnchoredPosition({r->anchoredPosition.x, y});
            },
            ys[i], time > 0 ? time : 0)
            .SetEase(closing ? Ease::InOutQuart : Ease::InOutQuad);
    }
}

void ScreenTransitionBite::TransitionClose(float time) {
    MovePanels(0, 0, time, true);
}

void ScreenTransitionBite::TransitionOpen(float time) {
    MovePanels(outerlimit, -outerlimit, time, false);
}

} // namespace velmo
