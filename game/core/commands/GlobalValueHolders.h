#pragma once
#include "engine/flow/ValueData.h"

namespace velmo {

// The value a global-variable command works with, one holder per kind; the variable's kind picks one.
struct GlobalValueHolders {
    BooleanData booleanData;
    IntegerData integerData;
    FloatData floatData;
    StringData stringData;

    // Declared flat into the command's own fields.
    template <class V> void Fields(V& v) {
        v("booleanData", booleanData);
        v("integerData", integerData);
        v("floatData", floatData);
        v("stringData", stringData);
    }
    VariableValue ValueFor(VariableType type) const {
        switch (type) {
        case VariableType::Boolean:
            return booleanData.Value();
        case VariableType::Integer:
            return integerData.Value();
        case VariableType::Float:
            return floatData.Value();
        case VariableType::String:
            return stringData.Value();
        default:
            return false;
        }
    }
};

} // namespace velmo
