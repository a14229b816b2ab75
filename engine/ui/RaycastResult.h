#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace velmo {

class Canvas;
class Graphic;

// One graphic under a pointer. Results come top-most first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    // The point in the graphic's local units, and the pointer in screen points (frame pixels, y up).
    Vec2 localPosition;
    Vec2 screenPosition;
    Vec3 worldPosition;
    // 0 for the top-most hit.
    int index = 0;

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

} // namespace velmo
