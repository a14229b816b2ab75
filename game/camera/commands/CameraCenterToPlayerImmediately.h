#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Puts the main camera on the player at once (clamped, the background layers re-placed).
class CameraCenterToPlayerImmediately : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
