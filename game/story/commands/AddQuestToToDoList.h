#pragma once
#include "engine/flow/Command.h"
#include "game/story/QuestData.h"

#include <memory>

namespace velmo {

// Puts the quest on the to-do list unless it stands there already (same key), with the new-objective toast
// when asked.
class AddQuestToToDoList : public Command {
public:
    std::shared_ptr<QuestData> questData;
    bool useNotification = true;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("questData", questData);
        v("useNotification", useNotification);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
