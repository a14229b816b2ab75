/*
 * Answers touch queries from the on-screen buttons and decides at the end of each frame which of
 * them are visible. Awake settles the single instance, fills the button references and groups them
 * by direction; queries then go through those groups, and each button that is asked marks itself.
 * LateUpdate combines these marks with the pause menu, book menu, scene loading and player state.
 * The arrow mode is shared by both halves: it selects which buttons answer a direction and which
 * arrow container is updated.
 */
#include "game/controls/MobileInputButtonManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/services/BookMenuService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/core/services/PlayerService.h"

#include <algorithm>

namespace velmo {

namespace {

// Acts only on a change, so the per-frame update does not call SetActive on an object already in
// the wanted state. An empty reference is skipped.
void Show(const Ref<GameObject>& go, bool visible) {
    if (GameObject* o = go.Get(); o && o->ActiveSelf() != visible) o->SetActive(visible);
}

void Show(const Ref<MobileInputButton>& b, bool visible) {
    if (MobileInputButton* button = b.Get(); button && button->gameObject()->ActiveSelf() != visible)
        button->SetVisibility(visible);
}

// Reads the mark without setting it. Using one of the press queries here would mark the button
// anew every frame, and it would never hide again.
bool Checked(const Ref<MobileInputButton>& b) {
    return b.Get() && b.Get()->WasChecked();
}

} // namespace

void MobileInputButtonManager::Awake() {
    if (instance_.IsValid() && instance_.Get() != this) {
        // Set before the destroy request, so that OnDestroy of this copy leaves the instance and
        // the registered service of the first manager alone.
        duplicate_ = true;
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<MobileInputButtonManager>(this);
    RegisterService<TouchOverlayService>(*this);
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    // Has to come before the pause hookup and Reset, because pauseButton and the others may be
    // filled from the list only here.
    ResolveButtons();
    // Pause is not part of the touch queries: it acts on pointer down through this callback. The
    // service is looked up at each press, so the menu need not exist yet when the manager wakes.
    if (MobileInputButton* pause = pauseButton.Get())
        pause->AddDownAction([] {
            if (auto* menu = FindService<PauseMenuService>()) menu->Open();
        });
    Reset();
}

void MobileInputButtonManager::OnDestroy() {
    if (duplicate_ || instance_.Get() != this) return;
    instance_ = {};
    UnregisterService<TouchOverlayService>(*this);
}

// Fills each empty named button from its fixed place in the list; a button already set wins, and a
// list that is too short leaves the rest empty. The indexes are the contract with the scene data,
// so reordering them would swap buttons silently.
void MobileInputButtonManager::ResolveButtons() {
    auto from = [&](Ref<MobileInputButton>& named, size_t index) {
        if (!named.Get() && index < buttons.size()) named = buttons[index];
    };
    from(rightButton, 0);
    from(upButton, 1);
    from(leftButton, 2);
    from(downButton, 3);
    from(confirmButton, 4);
    from(cancelButton, 5);
    from(specialButton, 6);
    from(bookButton, 7);
    from(pauseButton, 8);
    from(minigameButtonSequenceButton_leftButton, 9);
    from(minigameButtonSequenceButton_rightButton, 10);
    from(minigameButtonSequenceButton_upButton, 11);
    from(minigameButtonSequenceButton_downButton, 12);
    from(minigameButtonSequenceButton_upLeftButton, 13);
    from(minigameButtonSequenceButton_upRightButton, 14);
    from(minigameButtonSequenceButton_downLeftButton, 15);
    from(minigameButtonSequenceButton_downRightButton, 16);
    // Missing buttons are logged but tolerated, as Ask answers false for an empty reference.
    int missing = 0;
    for (MobileInputButton* b : All())
        missing += b == nullptr;
    if (missing > 0)
        Log::Error("MobileInputButtonManager '{}': {} of its {} buttons are not set; those never answer",
                   gameObject()->name, missing, BUTTON_COUNT);

    // Holding a finger on an arrow moves something; losing the hold must stop it.
    for (const Ref<MobileInputButton>* arrow :
         {&leftButton, &rightButton, &upButton, &downButton, &minigameButtonSequenceButton_leftButton,
          &minigameButtonSequenceButton_rightButton, &minigameButtonSequenceButton_upButton,
          &minigameButtonSequenceButton_downButton, &minigameButtonSequenceButton_upLeftButton,
          &minigameButtonSequenceButton_upRightButton, &minigameButtonSequenceButton_downLeftButton,
          &minigameButtonSequenceButton_downRightButton})
        if (MobileInputButton* b = arrow->Get()) b->releaseOnLostHold = true;

    // These groups hold their own copies of the references, so they are built after the list has
    // been applied; changing a named button later does not reach them. Each diagonal belongs to
    // two groups: up-left counts for both left and up.
    leftButtonState_ = {leftButton, minigameButtonSequenceButton_leftButton,
                        minigameButtonSequenceButton_downLeftButton,
                        minigameButtonSequenceButton_upLeftButton};
    rightButtonState_ = {rightButton, minigameButtonSequenceButton_rightButton,
                         minigameButtonSequenceButton_downRightButton,
                         minigameButtonSequenceButton_upRightButton};
    upButtonState_ = {upButton, minigameButtonSequenceButton_upButton,
                      minigameButtonSequenceButton_upLeftButton, minigameButtonSequenceButton_upRightButton};
    downButtonState_ = {downButton, minigameButtonSequenceButton_downButton,
                        minigameButtonSequenceButton_downLeftButton,
                        minigameButtonSequenceButton_downRightButton};
}

// Must name each button once, in any order; a button left out would miss the resets and the
// missing count.
std::array<MobileInputButton*, MobileInputButtonManager::BUTTON_COUNT> MobileInputButtonManager::All() const {
    return {rightButton.Get(),
            upButton.Get(),
            leftButton.Get(),
            downButton.Get(),
            confirmButton.Get(),
            cancelButton.Get(),
            specialButton.Get(),
            bookButton.Get(),
            pauseButton.Get(),
            minigameButtonSequenceButton_leftButton.Get(),
            minigameButtonSequenceButton_rightButton.Get(),
            minigameButtonSequenceButton_upButton.Get(),
            minigameButtonSequenceButton_downButton.Get(),
            minigameButtonSequenceButton_upLeftButton.Get(),
            minigameButtonSequenceButton_upRightButton.Get(),
            minigameButtonSequenceButton_downLeftButton.Get(),
            minigameButtonSequenceButton_downRightButton.Get()};
}

// The first button that answers true ends the chain, so later ones may stay unmarked in that
// frame. That is enough for visibility, since one mark shows the whole minigame group.
bool MobileInputButtonManager::ArrowWasPressed(const ArrowButtonState& s) {
    if (arrowButtonMode == ArrowButtonMode::Normal) return Ask(s.MainButton, &MobileInputButton::WasPressed);
    return Ask(s.MinigameButton0, &MobileInputButton::WasPressed) ||
           Ask(s.MinigameButton1, &MobileInputButton::WasPressed) ||
           Ask(s.MinigameButton2, &MobileInputButton::WasPressed);
}

bool MobileInputButtonManager::ArrowIsPressed(const ArrowButtonState& s) {
    if (arrowButtonMode == ArrowButtonMode::Normal) return Ask(s.MainButton, &MobileInputButton::IsPressed);
    return Ask(s.MinigameButton0, &MobileInputButton::IsPressed) ||
           Ask(s.MinigameButton1, &MobileInputButton::IsPressed) ||
           Ask(s.MinigameButton2, &MobileInputButton::IsPressed);
}

// In minigame mode a direction is released only when its last held button is let go. Example: left
// and up-left are held and up-left comes up. Left is still held, so left reports no release; no
// button containing up is held any more, so up does.
bool MobileInputButtonManager::ArrowWasReleased(const ArrowButtonState& s) {
    if (arrowButtonMode == ArrowButtonMode::Normal) return Ask(s.MainButton, &MobileInputButton::WasReleased);
    // The direction is still held while any button containing it is.
    if (Ask(s.MinigameButton0, &MobileInputButton::IsPressed) ||
        Ask(s.MinigameButton1, &MobileInputButton::IsPressed) ||
        Ask(s.MinigameButton2, &MobileInputButton::IsPressed))
        return false;
    return Ask(s.MinigameButton0, &MobileInputButton::WasReleased) ||
           Ask(s.MinigameButton1, &MobileInputButton::WasReleased) ||
           Ask(s.MinigameButton2, &MobileInputButton::WasReleased);
}

bool MobileInputButtonManager::TouchWasPressed(Button b) {
    switch (b) {
    case Button::UpArrow:
        return UpButtonWasPressed();
    case Button::DownArrow:
        return DownButtonWasPressed();
    case Button::LeftArrow:
        return LeftButtonWasPressed();
    case Button::RightArrow:
        return RightButtonWasPressed();
    case Button::Confirm:
        return ConfirmButtonWasPressed();
    case Button::Cancel:
        return CancelButtonWasPressed();
    case Button::Special:
        return SpecialButtonWasPressed();
    case Button::Book:
        return BookButtonWasPressed();
    }
    // Reached only by a value outside the listed buttons, which counts as not pressed.
    return false;
}

bool MobileInputButtonManager::TouchIsPressed(Button b) {
    switch (b) {
    case Button::UpArrow:
        return UpButtonIsPressed();
    case Button::DownArrow:
        return DownButtonIsPressed();
    case Button::LeftArrow:
        return LeftButtonIsPressed();
    case Button::RightArrow:
        return RightButtonIsPressed();
    case Button::Confirm:
        return ConfirmButtonIsPressed();
    case Button::Cancel:
        return CancelButtonIsPressed();
    case Button::Special:
        return SpecialButtonIsPressed();
    // Book has no named wrapper for held or released, so it is asked directly, which marks it just
    // the same.
    case Button::Book:
        return Ask(bookButton, &MobileInputButton::IsPressed);
    }
    return false;
}

bool MobileInputButtonManager::TouchWasReleased(Button b) {
    switch (b) {
    case Button::UpArrow:
        return UpButtonWasReleased();
    case Button::DownArrow:
        return DownButtonWasReleased();
    case Button::LeftArrow:
        return LeftButtonWasReleased();
    case Button::RightArrow:
        return RightButtonWasReleased();
    case Button::Confirm:
        return ConfirmButtonWasReleased();
    case Button::Cancel:
        return CancelButtonWasReleased();
    case Button::Special:
        return SpecialButtonWasReleased();
    case Button::Book:
        return Ask(bookButton, &MobileInputButton::WasReleased);
    }
    return false;
}

void MobileInputButtonManager::SetVisibility(bool visible) {
    Show(container, visible);
}

// Hiding the other container has to happen here: UpdateVisibility touches only the container of
// the current mode, so the old arrows would otherwise stay on screen.
void MobileInputButtonManager::SetArrowButtonMode(ArrowButtonMode mode) {
    arrowButtonMode = mode;
    Show(mainButtonArrowContainer, mode == ArrowButtonMode::Normal);
    Show(minigameButtonSequenceButtonArrowContainer, mode == ArrowButtonMode::MinigameButtonSequence);
}

float MobileInputButtonManager::OpacityFor(int buttonOpacity) {
    const int level = std::clamp(buttonOpacity, 0, BUTTON_OPACITY_MAX_LEVEL);
    return static_cast<float>(level) / static_cast<float>(BUTTON_OPACITY_MAX_LEVEL) *
               (1 - BUTTON_OPACITY_MIN) +
           BUTTON_OPACITY_MIN;
}

// The saved value is read only at this call, so a changed setting shows once this runs again.
void MobileInputButtonManager::RefreshOpacity() {
    if (CanvasGroup* g = canvasGroup.Get())
        g->SetAlpha(OpacityFor(VelmoSaveManager::Instance().mainData.buttonOpacity));
}

void MobileInputButtonManager::Reset() {
    SetVisibility(true);
    ClearAskedMarks();
    SetArrowButtonMode(ArrowButtonMode::Normal);
    RefreshOpacity();
}

void MobileInputButtonManager::ClearAskedMarks() {
    for (MobileInputButton* b : All())
        if (b) b->ResetWasChecked();
}

// Drops holds and latches before the overlay is set up again, so a finger still down from before
// cannot act in the new state.
void MobileInputButtonManager::ResetButtons() {
    for (MobileInputButton* b : All())
        if (b) b->ResetAll();
    Reset();
}

// Runs in the late phase so that the marks set by this frame's queries are already there.
void MobileInputButtonManager::LateUpdate() {
    UpdateVisibility();
}

void MobileInputButtonManager::UpdateVisibility() {
    GameObject* whole = container.Get();
    // With the overlay hidden, its parts keep their last state until it is shown again. An unset
    // container does not stop the update.
    if (whole && !whole->ActiveInHierarchy()) return;
    // Services are looked up every frame and may be absent. Without a pause service nothing counts
    // as paused or forbidden, but the pause button hides; without a player service the player
    // counts as not free.
    auto* pause = FindService<PauseMenuService>();
    auto* book = FindService<BookMenuService>();
    auto* player = FindService<PlayerService>();
    SceneLoad* loader = SceneLoad::Instance();
    const bool pauseOpen = pause && pause->IsOpen();
    const bool bookOpen = book && book->IsOpen();
    const bool loading = (loader && loader->IsLoading()) || SceneLoad::AnyChangeRunning();
    // Keeps the buttons hidden after a load until the loader reports that its extra frame has
    // passed. With no loader there is nothing to wait for.
    const bool justLoaded = loader && !loader->OneFrameAfterIsLoadingFalse();
    const bool pauseForbidden = pause && !pause->EnableToOpen();
    const bool playerFree = player && player->Controllable() && !player->WalkedByScript();

    const bool hideMain = pauseOpen || bookOpen || loading || justLoaded || pauseForbidden;
    Show(mainButtonContainer, !hideMain);
    // While the main container is hidden its children are not updated. Marks made meanwhile lapse
    // with their frame, so nothing stale shows when it returns.
    if (!hideMain) {
        if (arrowButtonMode == ArrowButtonMode::Normal) {
            const bool asked =
                Checked(leftButton) || Checked(rightButton) || Checked(upButton) || Checked(downButton);
            // A player who can walk keeps the arrows even if nothing asked this frame; otherwise,
            // as in a menu steered by direction, a query has to keep them up.
            Show(mainButtonArrowContainer, playerFree || asked);
        } else {
            bool asked = false;
            for (const Ref<MobileInputButton>* b :
                 {&minigameButtonSequenceButton_leftButton, &minigameButtonSequenceButton_rightButton,
                  &minigameButtonSequenceButton_upButton, &minigameButtonSequenceButton_downButton,
                  &minigameButtonSequenceButton_upLeftButton, &minigameButtonSequenceButton_upRightButton,
                  &minigameButtonSequenceButton_downLeftButton,
                  &minigameButtonSequenceButton_downRightButton})
                asked |= Checked(*b);
            // Player freedom does not count here: the eight arrows show only while the minigame
            // keeps asking for one of them.
            Show(minigameButtonSequenceButtonArrowContainer, asked);
        }
        // A button asked for in frame 100 but not in 101 hides at the end of 101. Hiding drops a
        // hold, and as these buttons normally leave releaseOnLostHold off, no release is reported
        // for it.
        Show(cancelButton, Checked(cancelButton));
        Show(specialButton, Checked(specialButton));
        GlobalVariableLibrary* globals = GlobalVariableLibrary::Instance();
        const bool hasBook =
            globals && globals->general_hasMagicRedBook && globals->general_hasMagicRedBook->RuntimeValue();
        // Being asked for is not enough for the book: the variable must exist and be true as well,
        // so missing globals hide the button.
        Show(bookButton, Checked(bookButton) && hasBook);
    }
    // The book menu alone does not hide confirm: its pages are tapped through it.
    const bool confirmFree = !pauseOpen && !loading && !justLoaded && !pauseForbidden && playerFree;
    // Decided outside the hideMain block. A query alone is enough, so a dialogue that holds the
    // player still gets its confirm button by asking for it each frame.
    Show(confirmButton, confirmFree || Checked(confirmButton));
    // Depends on the pause service alone; marks play no part, since no query asks for this button.
    Show(pauseButton, pause && pause->CanBeOpened());
}

} // namespace velmo
