/*
 * Adds frame-stamped press, release and asked-for marks to the pointer button and swaps its
 * picture while it is held. A mark counts while its stamp equals the current frame count, so it
 * lapses by itself when the frame advances; the hold, clicked, lasts until an event or a reset
 * ends it.
 */
#include "game/controls/MobileInputButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace velmo {

void MobileInputButton::MarkChecked() {
    checkedFrame_ = Time::frameCount;
}

bool MobileInputButton::IsPressed() {
    MarkChecked();
    return clicked;
}

bool MobileInputButton::WasPressed() {
    MarkChecked();
    return pressedFrame_ == Time::frameCount;
}

bool MobileInputButton::WasReleased() {
    MarkChecked();
    return releasedFrame_ == Time::frameCount;
}

bool MobileInputButton::WasChecked() const {
    return checkedFrame_ == Time::frameCount;
}

void MobileInputButton::ResetState() {
    pressedFrame_ = releasedFrame_ = -1;
}

void MobileInputButton::ResetWasChecked() {
    checkedFrame_ = -1;
}

// Clearing clicked directly reports no release, and a later pointer up finds no hold, so it
// neither clicks nor releases.
void MobileInputButton::ResetAll() {
    clicked = false;
    ResetState();
    ResetWasChecked();
    ShowSprite(false);
}

void MobileInputButton::OnPointerDownOverride() {
    pressedFrame_ = Time::frameCount;
    Ref<MobileInputButton> self(this);
    // By index: a callback may add another.
    for (size_t i = 0; i < downAction.size(); ++i) {
        // Copied, so the running callable survives a callback that makes the vector reallocate.
        std::function<void()> action = downAction[i];
        if (action) action();
        if (!self) return;
    }
    ShowSprite(true);
}

void MobileInputButton::OnPointerExitOverride(bool wasHeld) {
    if (!wasHeld) return;
    ShowSprite(false);
    if (releaseOnLostHold) Release();
}

void MobileInputButton::OnPointerUpOverride(bool wasHeld) {
    ShowSprite(false);
    if (wasHeld) Release();
}

void MobileInputButton::OnDisable() {
    // Read before the base call, which clears clicked.
    const bool wasHeld = clicked;
    MenuButton::OnDisable();
    ShowSprite(false);
    if (wasHeld && releaseOnLostHold) Release();
}

void MobileInputButton::Release() {
    releasedFrame_ = Time::frameCount;
}

// A missing image or sprite leaves the picture as it is.
void MobileInputButton::ShowSprite(bool down) {
    Image* img = image.Get() ? image.Get() : gameObject()->GetComponent<Image>();
    if (!img) return;
    const std::shared_ptr<Sprite>& s = down ? downSprite : normalSprite;
    if (s) img->sprite = s;
}

} // namespace velmo
