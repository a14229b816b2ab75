#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueText.h"

namespace velmo {

// Sets the secondary time multiplier (a negative value counts as 0).
class SetSecondaryTimeScaleMultiplier : public Command {
public:
    float timeScaleMultiplier = 1;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("timeScaleMultiplier", timeScaleMultiplier);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
