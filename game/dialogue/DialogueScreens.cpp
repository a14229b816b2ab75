#include "game/dialogue/DialogueScreens.h"

#include "game/core/WriterPause.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/OrrinDialogMenuBox.h"

namespace velmo {

// Both also drop every writer pause: a pause left behind would hold the next line forever.
void DialogueScreens::ForceHideSpeechBalloon() {
    WriterPause::Clear();
    if (DialogBox* box = DialogBox::MainDialogBox()) box->ForceHide(true);
}

void DialogueScreens::HideChoiceBox() {
    WriterPause::Clear();
    if (OrrinDialogMenuBox* box = OrrinDialogMenuBox::Instance()) box->Hide();
}

} // namespace velmo
