#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "game/core/VariableAsset.h"

#include <memory>

namespace velmo {

// A global integer := a random integer from min (inclusive) to max (exclusive); max <= min gives min.
class RandomGlobalInteger : public Command {
public:
    std::shared_ptr<VariableIntAsset> variable;
    IntegerData minValue;
    IntegerData maxValue;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("variable", variable);
        v("minValue", minValue);
        v("maxValue", maxValue);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
