#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Forgets every earned achievement in the main data.
class ResetAllAchievements : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
