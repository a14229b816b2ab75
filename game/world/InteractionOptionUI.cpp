#include "game/world/InteractionOptionUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/world/InteractionMenu.h"

namespace velmo {

void InteractionOptionUI::SetIcon(std::shared_ptr<Sprite> sprite) {
    Image* image = iconObject.Get();
    if (!image) return;
    image->gameObject()->SetActive(sprite != nullptr);
    image->sprite = std::move(sprite);
}

void InteractionOptionUI::Bind(InteractionMenu& menu, int slot) {
    menu_ = Ref<InteractionMenu>(&menu);
    slot_ = slot;
}

void InteractionOptionUI::SlideFrom(Vec3 from, float seconds, Ease ease) {
    GameObject* go = gameObject();
    Tweens::Kill(go);
    go->transform.localPosition = from;
    Tweens::MoveLocal(go, startingPosition, seconds).SetEase(ease).SetUnscaled();
}

void InteractionOptionUI::OnUiEvent(UiEventType type, BaseEventData&) {
    if (type != UiEventType::PointerClick) return;
    if (InteractionMenu* m = menu_.Get()) m->OnSlotTapped(slot_);
}

} // namespace velmo
