#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Loads save slot `slot` (0 is the autosave): the game arrives in the slot's room a frame later. An empty or
// out-of-range slot is logged and the block goes on where it is.
class LoadSaveSlot : public Command {
public:
    int slot = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("slot", slot);
    }
    std::string GetSummary() const override { return "Slot " + std::to_string(slot); }

protected:
    void OnEnter() override;
};

} // namespace velmo
