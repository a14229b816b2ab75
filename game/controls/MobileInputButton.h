#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/controls/MenuButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmo {

class Image;

// One on-screen touch button. Its held state is the pointer button's hold; went-down and released are
// latches of the frame whose pointer event set them, and asking any of the three marks the button as
// wanted in this frame (which is what shows it). Latches are stamped with their frame, so every query of
// a frame sees the same answer whatever the order of the components that ask.
class MobileInputButton : public MenuButton {
public:
    Ref<Image> image; // empty: the image on this object
    std::shared_ptr<Sprite> normalSprite;
    std::shared_ptr<Sprite> downSprite;
    // A hold lost by the finger sliding off or the button being hidden still reports a release (no click),
    // so whatever moves while the button is held stops. The arrows want it; a confirm that was slid off
    // must not count as let go on it.
    bool releaseOnLostHold = false;

    template <class V> void Fields(V& v) {
        MenuButton::Fields(v);
        v("image", image);
        v("normalSprite", normalSprite);
        v("downSprite", downSprite);
        v("releaseOnLostHold", releaseOnLostHold);
    }

    bool IsPressed();
    bool WasPressed();
    bool WasReleased();
    // Whether anything asked for the button in this frame; does not mark it.
    bool WasChecked() const;

    void AddDownAction(std::function<void()> action) { downAction.push_back(std::move(action)); }
    // Forgets this frame's went-down and released latches.
    void ResetState();
    void ResetWasChecked();
    // Let go at once and forget everything (a new game, a loaded save).
    void ResetAll();

protected:
    void OnPointerDownOverride() override;
    void OnPointerExitOverride(bool wasHeld) override;
    void OnPointerUpOverride(bool wasHeld) override;
    void OnDisable() override;

private:
    void Release();
    void ShowSprite(bool down);
    void MarkChecked();

    std::vector<std::function<void()>> downAction;
    int64_t pressedFrame_ = -1;
    int64_t releasedFrame_ = -1;
    int64_t checkedFrame_ = -1;
};

} // namespace velmo
