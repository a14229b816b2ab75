#pragma once
#include "engine/flow/Command.h"
#include "game/story/QuestData.h"

#include <memory>

namespace velmo {

// Appends the quest to the bucket list (no toast, no test for duplicates).
class AddQuestToBucketList : public Command {
public:
    std::shared_ptr<QuestData> questData;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("questData", questData);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
