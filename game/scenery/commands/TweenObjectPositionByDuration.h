/*
 * Takes the moved object from a reference field, added to the visitor after the inherited fields;
 * an unset reference makes the move log a warning and skip.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "game/scenery/commands/TweenObjectPositionByDurationBase.h"

namespace velmo {

// Moves an object of the scene.
class TweenObjectPositionByDuration : public TweenObjectPositionByDurationBase {
public:
    Ref<GameObject> objectToMove;

    template <class V> void Fields(V& v) {
        TweenObjectPositionByDurationBase::Fields(v);
        v("objectToMove", objectToMove);
    }
    GameObject* ObjectToMove() const override { return objectToMove.Get(); }
};

} // namespace velmo
