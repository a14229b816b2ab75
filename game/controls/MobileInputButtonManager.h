#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "game/controls/MobileInputButton.h"
#include "game/controls/TouchButtonSource.h"
#include "game/core/services/TouchOverlayService.h"

#include <array>
#include <vector>

namespace velmo {

class CanvasGroup;

// The on-screen buttons of a phone: four arrows (eight in the button-sequence minigames), confirm, cancel,
// special, book and pause. It answers the touch half of the logical input and shows a button mostly when
// some code asked for it in the frame. The first manager is kept across scenes; later copies remove
// themselves.
//
// Phases of a frame: the UI delivers pointer events in the input phase (latches stamped with the frame),
// game code asks during the frame (marking the buttons it asks for), and the late phase decides what shows
// from this frame's marks, so a button asked for in one frame shows from the end of that frame on.
class MobileInputButtonManager : public Component, public TouchButtonSource, public TouchOverlayService {
public:
    enum class ArrowButtonMode { Normal = 0, MinigameButtonSequence = 1 };

    static constexpr int BUTTON_COUNT = 17;
    static constexpr int BUTTON_OPACITY_MAX_LEVEL = 10;
    static constexpr float BUTTON_OPACITY_MIN = 0.1f;

    // One logical arrow: the normal arrow and, in minigame mode, the straight minigame arrow and the two
    // diagonals that contain its direction.
    struct ArrowButtonState {
        Ref<MobileInputButton> MainButton;
        Ref<MobileInputButton> MinigameButton0, MinigameButton1, MinigameButton2;
    };

    ArrowButtonMode arrowButtonMode = ArrowButtonMode::Normal;
    // Right, up, left, down, confirm, cancel, special, book, pause, then the minigame arrows left, right,
    // up, down, up-left, up-right, down-left, down-right. A named button left empty is taken from here.
    std::vector<Ref<MobileInputButton>> buttons;
    Ref<MobileInputButton> leftButton, rightButton, upButton, downButton, confirmButton, cancelButton,
        specialButton, bookButton, pauseButton;
    Ref<GameObject> container, mainButtonContainer, otherButtonContainer, mainButtonArrowContainer,
        minigameButtonSequenceButtonArrowContainer;
    Ref<MobileInputButton> minigameButtonSequenceButton_leftButton, minigameButtonSequenceButton_rightButton,
        minigameButtonSequenceButton_upButton, minigameButtonSequenceButton_downButton,
        minigameButtonSequenceButton_upLeftButton, minigameButtonSequenceButton_upRightButton,
        minigameButtonSequenceButton_downLeftButton, minigameButtonSequenceButton_downRightButton;
    Ref<CanvasGroup> canvasGroup;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("arrowButtonMode", arrowButtonMode);
        v("buttons", buttons);
        v("leftButton", leftButton);
        v("rightButton", rightButton);
        v("upButton", upButton);
        v("downButton", downButton);
        v("confirmButton", confirmButton);
        v("cancelButton", cancelButton);
        v("specialButton", specialButton);
        v("bookButton", bookButton);
        v("pauseButton", pauseButton);
        v("container", container);
        v("mainButtonContainer", mainButtonContainer);
        v("otherButtonContainer", otherButtonContainer);
        v("mainButtonArrowContainer", mainButtonArrowContainer);
        v("minigameButtonSequenceButtonArrowContainer", minigameButtonSequenceButtonArrowContainer);
        v("minigameButtonSequenceButton_leftButton", minigameButtonSequenceButton_leftButton);
        v("minigameButtonSequenceButton_rightButton", minigameButtonSequenceButton_rightButton);
        v("minigameButtonSequenceButton_upButton", minigameButtonSequenceButton_upButton);
        v("minigameButtonSequenceButton_downButton", minigameButtonSequenceButton_downButton);
        v("minigameButtonSequenceButton_upLeftButton", minigameButtonSequenceButton_upLeftButton);
        v("minigameButtonSequenceButton_upRightButton", minigameButtonSequenceButton_upRightButton);
        v("minigameButtonSequenceButton_downLeftButton", minigameButtonSequenceButton_downLeftButton);
        v("minigameButtonSequenceButton_downRightButton", minigameButtonSequenceButton_downRightButton);
        v("canvasGroup", canvasGroup);
    }

    static MobileInputButtonManager* Instance() { return instance_.Get(); }

    bool LeftButtonWasPressed() { return ArrowWasPressed(leftButtonState_); }
    bool LeftButtonIsPressed() { return ArrowIsPressed(leftButtonState_); }
    bool LeftButtonWasReleased() { return ArrowWasReleased(leftButtonState_); }
    bool RightButtonWasPressed() { return ArrowWasPressed(rightButtonState_); }
    bool RightButtonIsPressed() { return ArrowIsPressed(rightButtonState_); }
    bool RightButtonWasReleased() { return ArrowWasReleased(rightButtonState_); }
    bool UpButtonWasPressed() { return ArrowWasPressed(upButtonState_); }
    bool UpButtonIsPressed() { return ArrowIsPressed(upButtonState_); }
    bool UpButtonWasReleased() { return ArrowWasReleased(upButtonState_); }
    bool DownButtonWasPressed() { return ArrowWasPressed(downButtonState_); }
    bool DownButtonIsPressed() { return ArrowIsPressed(downButtonState_); }
    bool DownButtonWasReleased() { return ArrowWasReleased(downButtonState_); }
    bool ConfirmButtonWasPressed() { return Ask(confirmButton, &MobileInputButton::WasPressed); }
    bool ConfirmButtonIsPressed() { return Ask(confirmButton, &MobileInputButton::IsPressed); }
    bool ConfirmButtonWasReleased() { return Ask(confirmButton, &MobileInputButton::WasReleased); }
    bool CancelButtonWasPressed() { return Ask(cancelButton, &MobileInputButton::WasPressed); }
    bool CancelButtonIsPressed() { return Ask(cancelButton, &MobileInputButton::IsPressed); }
    bool CancelButtonWasReleased() { return Ask(cancelButton, &MobileInputButton::WasReleased); }
    bool SpecialButtonWasPressed() { return Ask(specialButton, &MobileInputButton::WasPressed); }
    bool SpecialButtonIsPressed() { return Ask(specialButton, &MobileInputButton::IsPressed); }
    bool SpecialButtonWasReleased() { return Ask(specialButton, &MobileInputButton::WasReleased); }
    bool BookButtonWasPressed() { return Ask(bookButton, &MobileInputButton::WasPressed); }

    // The whole overlay (a flowchart command, the title, the thank-you screen).
    void SetVisibility(bool visible);
    // Normal shows the four arrows, MinigameButtonSequence the eight.
    void SetArrowButtonMode(ArrowButtonMode mode);
    // Overlay alpha from the main file's button opacity (0 to 10, clamped so the buttons never vanish).
    void RefreshOpacity();
    static float OpacityFor(int buttonOpacity);
    // Overlay shown, marks cleared, normal arrows, opacity refreshed (creation and every new game).
    void Reset();

    // TouchButtonSource
    bool TouchWasPressed(Button button) override;
    bool TouchIsPressed(Button button) override;
    bool TouchWasReleased(Button button) override;

    // TouchOverlayService
    void SetVisible(bool visible) override { SetVisibility(visible); }
    void ClearAskedMarks() override;
    void ResetButtons() override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Query = bool (MobileInputButton::*)();
    static bool Ask(const Ref<MobileInputButton>& b, Query q) {
        MobileInputButton* button = b.Get();
        return button && (button->*q)();
    }
    bool ArrowWasPressed(const ArrowButtonState& s);
    bool ArrowIsPressed(const ArrowButtonState& s);
    bool ArrowWasReleased(const ArrowButtonState& s);
    void ResolveButtons();
    void UpdateVisibility();
    std::array<MobileInputButton*, BUTTON_COUNT> All() const;

    static inline Ref<MobileInputButtonManager> instance_;
    ArrowButtonState leftButtonState_, rightButtonState_, downButtonState_, upButtonState_;
    bool duplicate_ = false;
};

template <> struct EnumInfo<MobileInputButtonManager::ArrowButtonMode> {
    static constexpr std::pair<MobileInputButtonManager::ArrowButtonMode, const char*> values[] = {
        {MobileInputButtonManager::ArrowButtonMode::Normal, "Normal"},
        {MobileInputButtonManager::ArrowButtonMode::MinigameButtonSequence, "MinigameButtonSequence"},
    };
};

} // namespace velmo
