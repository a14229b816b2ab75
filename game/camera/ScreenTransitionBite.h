#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

// A two-panel screen transition: the panels close from above and below like a bite and open again. The
// object stays on the camera (x and y), so a world-space canvas under it covers the view.
class ScreenTransitionBite : public Component {
public:
    Ref<RectTransform> transitionTop;
    Ref<RectTransform> transitionBottom;
    float outerlimit = 370;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("transitionTop", transitionTop);
        v("transitionBottom", transitionBottom);
        v("outerlimit", outerlimit);
    }

    void TransitionClose(float time);
    void TransitionOpen(float time);

protected:
    void LateUpdate() override;

private:
    void MovePanels(float topY, float bottomY, float time, bool closing);
};

} // namespace velmo
