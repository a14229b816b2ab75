#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Empties what the player carries; what was ever collected stays.
class RemoveAllItemFromInventory : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
