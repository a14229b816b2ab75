#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <string>
#include <vector>

namespace velmo {

// A far-off car or cart that drives along its own x axis, comes back from the other side past |boundX|
// and looks different each time (a random state of animName).
class Vehicle : public Component {
public:
    float speed = 0;
    float boundX = 0;
    Ref<Animator> anim;
    std::vector<std::string> animName;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speed", speed);
        v("boundX", boundX);
        v("animName", animName);
    }
    void Step(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void PlayRandom();
};

} // namespace velmo
