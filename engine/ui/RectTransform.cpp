#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace velmo {

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::Rect() const {
    Vec2 size = sizeDelta;
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (canvas && canvas->IsScreenSpaceRoot()) {
        size = canvas->ScreenSize();
    } else if (RectTransform* p = ParentRect()) {
        const Vec2 ps = p->Size();
        size = {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x,
                (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::Place() {
    RectTransform* p = ParentRect();
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!p || (canvas && canvas->IsScreenSpaceRoot())) return;
    const UiRect pr = p->Rect();
    const Vec2 aMin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    const Vec2 aMax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    const Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec3& local = transform().localPosition;
    if (placed_ && anchoredPosition == lastAnchored_ && !(local.xy() == lastLocal_)) {
        // Someone moved the transform itself (a tween, game code): that move is the new anchored position.
        anchoredPosition = local.xy() - lastRef_;
    }
    placed_ = true;
    local.x = ref.x + anchoredPosition.x;
    local.y = ref.y + anchoredPosition.y;
    lastRef_ = ref;
    lastLocal_ = local.xy();
    lastAnchored_ = anchoredPosition;
}

void RectTransform::ForceUpdate() {
    if (RectTransform* p = ParentRect()) p->ForceUpdate();
    Place();
}

void RectTransform::OnEnable() {
    ForceUpdate();
}

Vec2 RectTransform::AnchoredPosition() {
    ForceUpdate();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    ForceUpdate();
    anchoredPosition = p;
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    RectTransform* p = ParentRect();
    const Vec2 ps = p ? p->Size() : Vec2{0, 0};
    if (i == 0)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * ps.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * ps.y;
    Place();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    ForceUpdate();
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
    Place();
}

void RectTransform::GetWorldCorners(Vec2 out[4]) {
    ForceUpdate();
    const UiRect r = Rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y});
    out[1] = t.TransformPoint({r.x, r.YMax()});
    out[2] = t.TransformPoint({r.XMax(), r.YMax()});
    out[3] = t.TransformPoint({r.XMax(), r.y});
}

} // namespace velmo
