#pragma once
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmo {

// Moves the main camera to a point (z -10), following the player or not while it moves.
class CameraMirel : public Command {
public:
    Vec2 position;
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
