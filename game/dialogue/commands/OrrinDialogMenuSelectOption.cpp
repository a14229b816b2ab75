#include "game/dialogue/commands/OrrinDialogMenuSelectOption.h"

#include "game/dialogue/OrrinDialogMenuBox.h"

namespace velmo {

void OrrinDialogMenuSelectOption::OnEnter() {
    // Bounds-checked by the box.
    if (OrrinDialogMenuBox* box = OrrinDialogMenuBox::Instance()) box->SetIndexSelected(index.Value());
    Continue();
}

} // namespace velmo
