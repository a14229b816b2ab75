#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutInput.h"

namespace velmo {

// Overrides the sizes a layout group sees for its object (-1 = leave to the other components);
// `ignoreLayout` takes the object out of its parent's layout.
class LayoutElement : public Component, public LayoutInput {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("ignoreLayout", ignoreLayout);
        v("minWidth", minWidth);
        v("minHeight", minHeight);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
        v("flexibleWidth", flexibleWidth);
        v("flexibleHeight", flexibleHeight);
        v("layoutPriority", layoutPriority);
    }

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    // After changing a value from code.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

} // namespace velmo
