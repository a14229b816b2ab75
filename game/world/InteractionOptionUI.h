#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventHandler.h"

#include <memory>

namespace velmo {

class InteractionMenu;

// One slot of the wheel: the icon of the option it shows, where it rests, and the offsets it slides in
// from on opening and on each turn. A tap on it turns the wheel to it, or confirms it when it is the
// selected one.
class InteractionOptionUI : public Component, public UiEventHandler {
public:
    std::shared_ptr<Sprite> offSprite;
    std::shared_ptr<Sprite> onSprite;
    Ref<Image> iconObject;
    Vec3 startingPosition;
    Vec3 openDeltaPosition;
    Vec3 moveNextDeltaPosition;
    Vec3 movePrevDeltaPosition;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("offSprite", offSprite);
        v("onSprite", onSprite);
        v("iconObject", iconObject);
        v("openDeltaPosition", openDeltaPosition);
        v("moveNextDeltaPosition", moveNextDeltaPosition);
        v("movePrevDeltaPosition", movePrevDeltaPosition);
    }

    // An empty entry shows no icon.
    void SetIcon(std::shared_ptr<Sprite> sprite);
    // Which wheel and slot it answers taps for.
    void Bind(InteractionMenu& menu, int slot);
    // Puts it at `from` and slides it to its resting place in unscaled time.
    void SlideFrom(Vec3 from, float seconds, Ease ease);

    bool HandlesUiEvent(UiEventType type) const override { return type == UiEventType::PointerClick; }
    void OnUiEvent(UiEventType type, BaseEventData& data) override;

private:
    Ref<InteractionMenu> menu_;
    int slot_ = -1;
};

} // namespace velmo
