#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Changes the room's camera bounds (the camera and the weather follow).
class SetCameraBounds : public Command {
public:
    float left = 0;
    float right = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("left", left);
        v("right", right);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
