#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace velmo {

namespace {
template <class F> float Property(const RectTransform& rt, float fallback, F get) {
    float value = fallback;
    int best = -1 << 30;
    for (auto& c : rt.gameObject()->Components()) {
        auto* in = dynamic_cast<LayoutInput*>(c.get());
        if (!in || !c->IsActiveAndEnabled()) continue;
        const float v = get(*in);
        if (v < 0) continue;
        const int p = in->LayoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(rt, 0, [](const LayoutInput& e) { return e.MinWidth(); })
                     : Property(rt, 0, [](const LayoutInput& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    const float pref = axis == 0 ? Property(rt, 0, [](const LayoutInput& e) { return e.PreferredWidth(); })
                                 : Property(rt, 0, [](const LayoutInput& e) { return e.PreferredHeight(); });
    return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(rt, 0, [](const LayoutInput& e) { return e.FlexibleWidth(); })
                     : Property(rt, 0, [](const LayoutInput& e) { return e.FlexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    for (auto* le : rt.gameObject()->GetComponents<LayoutElement>())
        if (le->IsActiveAndEnabled() && le->ignoreLayout) return true;
    return false;
}

} // namespace velmo
