#pragma once
#include "engine/core/Vec2.h"

#include <string>

namespace velmo {

// Where to return the player after a dive from this scene.
struct OrrindiveBeforeData {
    std::string scene;
    Vec2 playerPositionBeforeOrrindive;
    bool playerDirectionBeforeOrrindiveIsLeft = false;
    std::string targetOrrindiveNpcName;
    template <class V> void Fields(V& v) {
        v("scene", scene);
        v("playerPositionBeforeOrrindive", playerPositionBeforeOrrindive);
        v("playerDirectionBeforeOrrindiveIsLeft", playerDirectionBeforeOrrindiveIsLeft);
        v("targetOrrindiveNpcName", targetOrrindiveNpcName);
    }
};

} // namespace velmo
