#include "engine/tween/PatrolTween.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace velmo {

void PatrolTween::OnEnable() {
    StartRoutine(Patrol());
}

void PatrolTween::Face(Vec3 from, Vec3 to) {
    if (!turnSprite || to.x == from.x) return;
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->flipX = to.x < from.x;
}

Routine PatrolTween::Patrol() {
    transform().localPosition = pointA;
    for (;;) {
        for (auto [from, to] : {std::pair{pointA, pointB}, std::pair{pointB, pointA}}) {
            Face(from, to);
            Tween t = Tweens::MoveLocal(gameObject(), to, duration);
            t.SetEase(ease);
            co_await WaitForTween(t);
            if (pauseAtEnds > 0)
                co_await Seconds(pauseAtEnds);
            else
                co_await NextFrame();
        }
    }
}

} // namespace velmo
