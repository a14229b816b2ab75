#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Puts the current save history, as a slot record with an empty key, on the system clipboard.
class ExportSaveData : public Command {
protected:
    void OnEnter() override;
};

} // namespace velmo
