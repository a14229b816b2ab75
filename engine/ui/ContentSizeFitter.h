#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/ui/LayoutController.h"

namespace velmo {

// Sizes its own rectangle to its content: the minimum or preferred size its layout inputs report
// (a text's measured size, a group's total), per axis.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
};

template <> struct EnumInfo<ContentSizeFitter::FitMode> {
    static constexpr std::pair<ContentSizeFitter::FitMode, const char*> values[] = {
        {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ContentSizeFitter::FitMode::MinSize, "MinSize"},
        {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};

} // namespace velmo
