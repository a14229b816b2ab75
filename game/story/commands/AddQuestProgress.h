#pragma once
#include "engine/flow/Command.h"
#include "game/story/QuestData.h"

#include <memory>

namespace velmo {

// Advances the quest on whichever lists hold it.
class AddQuestProgress : public Command {
public:
    std::shared_ptr<QuestData> questData;
    float progress = 1;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("questData", questData);
        v("progress", progress);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
