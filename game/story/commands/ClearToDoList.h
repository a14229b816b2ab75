#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Empties the to-do list; the bucket list stays.
class ClearToDoList : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
