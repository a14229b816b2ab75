#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/VariableAsset.h"
#include "game/core/services/CodeLockService.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

class Flowchart;

// The code-lock box: one digit wheel per digit of the expected code, an arrow under the selected wheel.
// Left/Right pick a wheel, Up/Down turn it, Confirm checks the code, Cancel closes the box; on a touch
// screen each wheel's arrows and the box's two buttons do the same through the operations below. Gameplay
// time stands still while it is open. The first one is the instance; later copies remove themselves.
class PasswordDialogBox : public Component, public CodeLockService {
public:
    static constexpr const char* SCROLL_SOUND = "event:/SFX/Generic/SFX_Interact_Scroll";

    Ref<RectTransform> panel;
    std::vector<Ref<TextLabel>> digitTexts;
    std::vector<int> digits;
    int indexSelected = 0;
    Ref<GameObject> arrowSelect;
    float delayAnimateIn = 0.5f;
    bool inTransition = false;
    std::string password;
    std::shared_ptr<VariableIntAsset> targetVariable;
    std::string targetBlockCorrect;
    std::string targetBlockWrong;
    std::string targetBlockCancel;
    bool canBeClosed = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("panel", panel);
        v("digitTexts", digitTexts);
        v("arrowSelect", arrowSelect);
        v("delayAnimateIn", delayAnimateIn);
    }

    static PasswordDialogBox* Instance() { return instance_.Get(); }
    bool IsShown() const;

    // Opens the box for `code` (one wheel per decimal digit); the blocks are `owner`'s. Ignored while
    // shown, and refused (false, logged) for a negative code or one with more digits than the box has
    // wheels. A stored value shows again right-aligned, as it was entered.
    bool Show(int32_t code, std::shared_ptr<VariableIntAsset> variable, Flowchart* owner,
              const std::string& correct, const std::string& wrong, Vec2 position, bool worldPosition,
              bool canBeClosed, const std::string& cancel);
    void Hide() override;
    void Refresh();

    // What a key press or a tap does; each refuses while the box may not take input.
    void SelectWheel(int delta);
    void TurnDigit(int delta);
    void Confirm();
    void Cancel();
    // Taps on a wheel's arrows select that wheel and turn it.
    void TurnWheelUp(int wheel);
    void TurnWheelDown(int wheel);
    void ConfirmCode() { Confirm(); }
    void CancelCode() { Cancel(); }

    // The wheels' digits as text, "0407".
    std::string EnteredCode() const;
    // Whether the box takes input now: open, no scene load, the game not paused, the pop-in over.
    bool AcceptsInput() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine AnimateIn();
    // Kept inside the view like the other dialogue boxes.
    void Place();
    void PlaceArrow();
    void MoveArrow();
    void PlayScroll();
    void Forget();
    // Starts a block of the owner at the end of the frame, from a routine of that flowchart.
    static void RunAtFrameEnd(Flowchart* owner, const std::string& block);

    Ref<Flowchart> owner_;
    // The secondary time multiplier before the box froze time, put back on hiding unless someone else
    // changed it meanwhile.
    float previousSecondary_ = 1;
    bool frozeTime_ = false;
    static inline Ref<PasswordDialogBox> instance_;
};

} // namespace velmo
