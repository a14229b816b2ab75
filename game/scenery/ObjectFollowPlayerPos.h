#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Sits on the player every frame (a shadow, a light).
class ObjectFollowPlayerPos : public Component {
protected:
    void Update() override;
};

} // namespace velmo
