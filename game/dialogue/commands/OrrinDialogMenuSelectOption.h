#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// Preselects an option of the open choice box (a number, or an integer variable's value).
class OrrinDialogMenuSelectOption : public Command {
public:
    IntegerData index;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("index", index);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
