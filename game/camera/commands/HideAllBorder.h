#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Fades the frame border and bars out (0.25 s). With waitUntilFinished the block goes on when they are done.
class HideAllBorder : public Command {
public:
    bool waitUntilFinished = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("waitUntilFinished", waitUntilFinished);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
