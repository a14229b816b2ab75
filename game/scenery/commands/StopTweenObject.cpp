/*
 * Kills the object's tweens without completing them, then goes on at once.
 */
#include "game/scenery/commands/StopTweenObject.h"

#include "engine/tween/Tweens.h"

namespace velmo {

void StopTweenObject::OnEnter() {
    if (GameObject* o = objectToMove.Get()) Tweens::Kill(o, false);
    Continue();
}

} // namespace velmo
