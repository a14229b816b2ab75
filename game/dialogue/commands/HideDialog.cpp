#include "game/dialogue/commands/HideDialog.h"

#include "game/dialogue/DialogBox.h"

namespace velmo {

void HideDialog::OnEnter() {
    DialogBox* box = dialogBox.Get() ? dialogBox.Get() : DialogBox::MainDialogBox();
    if (box) box->ForceHide(forceHideImmediately);
    Continue();
}

} // namespace velmo
