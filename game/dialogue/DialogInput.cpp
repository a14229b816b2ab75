#include "game/dialogue/DialogInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/controls/InputManager.h"
#include "game/core/GameContext.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/DebugPanelService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/dialogue/SayDialog.h"
#include "game/dialogue/Writer.h"

namespace velmo {

bool DialogInput::WantsNextLine(const Gate& g) {
    if (!g.hasEventSystem || g.pauseMenuOpen || g.debugPanelActive) return false;
    if (!g.writing || !g.canBeSkipped) return false;
    return g.confirmDown || g.skipHeld;
}

void DialogInput::Update() {
    SayDialog* dialog = sayDialog.Get() ? sayDialog.Get() : gameObject()->GetComponent<SayDialog>();
    Writer* writer = dialog ? dialog->writer.Get() : nullptr;
    if (!writer) return;
    Gate g;
    g.hasEventSystem = EventSystem::Current() != nullptr;
    auto* pause = FindService<PauseMenuService>();
    auto* debugPanel = FindService<DebugPanelService>();
    g.pauseMenuOpen = pause && pause->IsOpen();
    g.debugPanelActive = debugPanel && debugPanel->Active();
    g.writing = writer->IsWriting();
    g.canBeSkipped = writer->CanBeSkipped;
    if (InputManager* im = InputManager::Instance()) {
        g.confirmDown = im->CheckIfInputConfirmWasPressed();
        g.skipHeld = im->playerkeybind && im->playerkeybind->SkipDialog.IsPressed();
    }
    if (WantsNextLine(g)) {
        // The press ends here: the line it closes must not be started again by the same press.
        if (g.confirmDown)
            if (InputManager* im = InputManager::Instance()) im->UseConfirmPress();
        writer->OnNextLineEvent();
    }
}

} // namespace velmo
