#pragma once
#include "engine/flow/Command.h"
#include "game/story/AchievementData.h"

#include <memory>

namespace velmo {

// Earns the achievement (recorded in the main data) and reports it.
class UnlockAchievement : public Command {
public:
    std::shared_ptr<AchievementData> achievement;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("achievement", achievement);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
