#pragma once
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmo {

// Moves only the main camera's x, following the player or not while it moves.
class MoveCameraX : public Command {
public:
    float position = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool waitForCompletion = false;
    bool followPlayer = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("position", position);
        v("duration", duration);
        v("ease", ease);
        v("waitForCompletion", waitForCompletion);
        v("followPlayer", followPlayer);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
