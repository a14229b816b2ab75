#include "game/core/ScreenFlash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/OverlayImage.h"

namespace velmo {

void ScreenFlash::Play(Ref<OverlayImage>& slot, float duration) {
    OverlayImage* overlay = slot.Get();
    if (!overlay) {
        GameObject* go = Engine::Get().Scenes().CreateGameObject("Flash");
        if (!go) return;
        go->SetActive(false); // the draw order is taken when it is switched on
        overlay = go->AddComponent<OverlayImage>();
        overlay->color = Color(1, 1, 1, 0);
        overlay->order = ORDER;
        go->SetActive(true);
        slot = Ref<OverlayImage>(overlay);
    }
    Tweens::Kill(overlay);
    overlay->SetAlpha(0);
    Ref<OverlayImage> ref(overlay);
    Tweens::To(
        overlay, [ref] { return ref ? ref->Alpha() : 0.0f; },
        [ref](float a) {
            if (OverlayImage* o = ref.Get()) o->SetAlpha(a);
        },
        1.0f, duration > 0 ? duration : 0)
        .SetLoops(2, LoopType::Yoyo);
}

} // namespace velmo
