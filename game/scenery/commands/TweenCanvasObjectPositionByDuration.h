#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/scenery/commands/TweenObjectPositionByDurationBase.h"

namespace velmo {

// Moves a UI element over the spot of the world that the position names: the target is seen through the
// main camera and found again on the element's canvas, whatever camera (or none) draws it.
class TweenCanvasObjectPositionByDuration : public TweenObjectPositionByDurationBase {
public:
    Ref<RectTransform> objectToMove;

    template <class V> void Fields(V& v) {
        TweenObjectPositionByDurationBase::Fields(v);
        v("objectToMove", objectToMove);
    }
    GameObject* ObjectToMove() const override;
    // The element's local position that shows the world point; nothing off a canvas or without a camera.
    static std::optional<Vec3> LocalTargetFor(GameObject& element, Vec3 world);

protected:
    void OnEnter() override;
};

} // namespace velmo
