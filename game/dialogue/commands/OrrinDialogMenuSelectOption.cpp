#include "game/dialogue/commands/OrrinDialogMenuSelectOption.h"

#include "engine/flow/Flowchart.h"
#include "game/dialogue/OrrinDialogMenuBox.h"

namespace velmo {

void OrrinDialogMenuSelectOption::OnEnter() {
    int i = index;
    if (!indexVariable.empty())
        if (Flowchart* fc = GetFlowchart()) i = fc->GetIntegerVariable(indexVariable);
    // Bounds-checked by the box.
    if (OrrinDialogMenuBox* box = OrrinDialogMenuBox::Instance()) box->SetIndexSelected(i);
    Continue();
}

} // namespace velmo
