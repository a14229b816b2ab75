#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Fades, locks or lets clicks through a whole UI subtree: alpha multiplies every graphic below,
// `interactable` false makes the selectables below non-interactable, `blocksRaycasts` false lets pointer
// events pass through. Groups above combine unless `ignoreParentGroups`.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }

    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    // Combined over the object and its ancestors.
    static float AlphaOf(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool BlocksRaycasts(const GameObject& go);
};

} // namespace velmo
