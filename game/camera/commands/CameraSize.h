#pragma once
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmo {

// Zooms the main camera to an orthographic size over a duration.
class CameraSize : public Command {
public:
    float size = 5;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool waitForCompletion = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("size", size);
        v("duration", duration);
        v("ease", ease);
        v("waitForCompletion", waitForCompletion);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
