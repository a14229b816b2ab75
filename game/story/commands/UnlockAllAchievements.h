#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Earns every achievement of the content.
class UnlockAllAchievements : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
