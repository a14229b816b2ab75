#include "game/dialogue/DialogInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/controls/InputManager.h"
#include "game/core/GameContext.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/DebugPanelService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/dialogue/OrrinDialogMenuBox.h"
#include "game/dialogue/SayDialog.h"
#include "game/dialogue/Writer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmo {

bool DialogInput::WantsNextLine(const Gate& g) {
    if (!g.hasEventSystem || g.pauseMenuOpen || g.debugPanelActive) return false;
    if (!g.writing || !g.canBeSkipped || g.menuShowsOptions) return false;
    return g.confirmDown || g.skipHeld || g.dialogClicked;
}

bool DialogInput::HandlesUiEvent(UiEventType type) const {
    return type == UiEventType::PointerClick && clickMode == ClickMode::ClickOnDialog;
}

void DialogInput::OnUiEvent(UiEventType type, BaseEventData&) {
    if (HandlesUiEvent(type)) clicked_ = true;
}

void DialogInput::Update() {
    // A click is for this frame only: one that raises nothing is not kept for a later line.
    const bool clicked = std::exchange(clicked_, false);
    SayDialog* dialog = sayDialog.Get() ? sayDialog.Get() : gameObject()->GetComponent<SayDialog>();
    Writer* writer = dialog ? dialog->writer.Get() : nullptr;
    if (!writer) return;
    Gate g;
    g.hasEventSystem = EventSystem::Current() != nullptr;
    auto* pause = FindService<PauseMenuService>();
    auto* debugPanel = FindService<DebugPanelService>();
    g.pauseMenuOpen = pause && pause->IsOpen();
    g.debugPanelActive = debugPanel && debugPanel->Active();
    if (!g.hasEventSystem || g.pauseMenuOpen || g.debugPanelActive) return;
    ignoreClickTimer_ = std::max(0.0f, ignoreClickTimer_ - Time::deltaTime);
    g.writing = writer->IsWriting();
    g.canBeSkipped = writer->CanBeSkipped;
    g.dialogClicked = clicked && ignoreClickTimer_ <= 0;
    OrrinDialogMenuBox* menu = OrrinDialogMenuBox::Instance();
    g.menuShowsOptions = ignoreMenuClicks && menu && menu->IsShown() && menu->NumOption() > 0;
    if (InputManager* im = InputManager::Instance()) {
        g.confirmDown = im->CheckIfInputConfirmWasPressed();
        g.skipHeld = im->playerkeybind && im->playerkeybind->SkipDialog.IsPressed();
    }
    if (!WantsNextLine(g)) return;
    // The press ends here: the line it closes must not be started again by the same press.
    if (g.confirmDown)
        if (InputManager* im = InputManager::Instance()) im->UseConfirmPress();
    if (g.dialogClicked) ignoreClickTimer_ = nextClickDelay;
    std::vector<Writer*> listeners = gameObject()->GetComponentsInChildren<Writer>();
    if (std::find(listeners.begin(), listeners.end(), writer) == listeners.end()) listeners.push_back(writer);
    for (Writer* w : listeners)
        w->OnNextLineEvent();
}

} // namespace velmo
