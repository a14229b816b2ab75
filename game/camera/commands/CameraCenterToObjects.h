#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmo {

// Centres the main camera on a group of objects (and the player), at once or over a duration;
// the camera stops following.
class CameraCenterToObjects : public Command {
public:
    std::vector<Ref<GameObject>> objects = std::vector<Ref<GameObject>>(1);
    bool includePlayerPosition = false;
    bool targetAxisX = true;
    bool targetAxisY = false;
    Vec2 offset;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool waitForCompletion = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("objects", objects);
        v("includePlayerPosition", includePlayerPosition);
        v("targetAxisX", targetAxisX);
        v("targetAxisY", targetAxisY);
        v("offset", offset);
        v("duration", duration);
        v("ease", ease);
        v("waitForCompletion", waitForCompletion);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
