/*
 * Gives the speed-based position tween a target chosen in the data; the reference is resolved on
 * each call and can yield null.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "game/scenery/commands/TweenObjectPositionBySpeedBase.h"

namespace velmo {

// Moves an object of the scene.
class TweenObjectPositionBySpeed : public TweenObjectPositionBySpeedBase {
public:
    Ref<GameObject> objectToMove;

    template <class V> void Fields(V& v) {
        TweenObjectPositionBySpeedBase::Fields(v);
        v("objectToMove", objectToMove);
    }
    GameObject* ObjectToMove() const override { return objectToMove.Get(); }
};

} // namespace velmo
