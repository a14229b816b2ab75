#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/Animator.h"

#include <string>

namespace velmo {

class GameObject;

// The flower marker over an NPC that shows where a dive is possible: made from a template under the NPC
// when the NPC is created, shown only while `visible`.
class NPCOrrindiveFlowerController {
public:
    static constexpr int FRONT_SORTING_ORDER = 5;

    // The marker's template; no marker without one.
    std::string templatePath;
    bool visible = false;

    template <class V> void Fields(V& v) {
        v("position", position_);
        v("template", templatePath);
        v("visible", visible);
    }

    // Made under the container (the NPC), at `Position` local to it.
    void Init(GameObject& container);
    Vec3 Position() const { return position_; }
    void SetPosition(Vec3 local);
    void SetVisibility(bool shown);
    void Bloom();
    void MoveFlowerToFront();
    GameObject* Marker() const { return marker_.Get(); }

private:
    Vec3 position_{0, 1.6f, 0};
    Ref<GameObject> marker_;
    Ref<Animator> animator_;
};

} // namespace velmo
