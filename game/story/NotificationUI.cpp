/*
 * Slides the toast panel by tweening its anchored x between minus its width and 0, using the
 * assigned rect or else the component's own. Each slide first kills the tween on the panel, so two
 * slides do not write x at once.
 */
#include "game/story/NotificationUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"

namespace velmo {

RectTransform* NotificationUI::Panel() {
    if (RectTransform* r = rectTransform.Get()) return r;
    return &RectTransform::Of(*gameObject());
}

void NotificationUI::Init() {
    initialPos = Panel()->anchoredPosition;
}

void NotificationUI::AnimateIn(std::function<void()> onComplete) {
    // The panel is activated and laid out before its width is read, the label first because the
    // panel's width follows the text.
    gameObject()->SetActive(true);
    RectTransform* panel = Panel();
    if (TextLabel* l = label.Get())
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*l->gameObject()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    Tweens::Kill(panel);
    // A panel 300 wide starts at x = -300 and slides to 0.
    panel->anchoredPosition.x = -panel->Size().x;
    Ref<RectTransform> rect(panel);
    Tweens::To(
        panel, [rect] { return rect.Get() ? rect.Get()->anchoredPosition.x : 0.0f; },
        [rect](float x) {
            if (RectTransform* r = rect.Get()) r->anchoredPosition.x = x;
        },
        0.0f, SLIDE_SECONDS)
        .SetUnscaled()
        .OnComplete(std::move(onComplete), this);
}

void NotificationUI::AnimateOut(std::function<void()> onComplete) {
    RectTransform* panel = Panel();
    onCompleteAction_ = std::move(onComplete);
    Tweens::Kill(panel);
    Ref<RectTransform> rect(panel);
    Ref<NotificationUI> self(this);
    Tweens::To(
        panel, [rect] { return rect.Get() ? rect.Get()->anchoredPosition.x : 0.0f; },
        [rect](float x) {
            if (RectTransform* r = rect.Get()) r->anchoredPosition.x = x;
        },
        -panel->Size().x, SLIDE_SECONDS)
        .SetUnscaled()
        .OnComplete(
            [self] {
                NotificationUI* ui = self.Get();
                if (!ui) return;
                // The action is moved out and the field cleared before the call, so it runs once,
                // and an action that starts another slide out does not get its new callback
                // erased.
                auto done = std::move(ui->onCompleteAction_);
                ui->onCompleteAction_ = nullptr;
                if (done) done();
                ui->gameObject()->SetActive(false);
            },
            this);
}

} // namespace velmo
