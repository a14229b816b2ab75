#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Preselects an option of the open choice box (a number, or an integer variable's value).
class OrrinDialogMenuSelectOption : public Command {
public:
    int index = 0;
    std::string indexVariable; // when set, the index is this integer variable's value

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("index", index);
        v("indexVariable", indexVariable);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
