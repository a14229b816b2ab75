#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiRect.h"

namespace velmo {

// The rectangle of a UI object inside its parent's rectangle. Its corners follow anchors (fractions of
// the parent's rectangle); `sizeDelta` is what the size adds to the anchored span; `anchoredPosition`
// places the pivot relative to the anchors' reference point. The object's transform keeps position
// (x, y written from these), rotation and scale; moving the transform from code moves the anchored
// position with it, as a tween of the local position expects.
// A root canvas over the screen takes the canvas's size; a rectangle without a rectangle parent (a
// world canvas) is `sizeDelta` large wherever its transform puts it.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& go);

    // The rectangle in the object's own local units: (-pivot * size, size).
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    RectTransform* ParentRect() const;

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 p);
    // Changes sizeDelta so the size along `axis` becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, `size` long (layout groups place children this way).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // World positions of the corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]);
    // Writes the transform's x and y from the anchors, this object and every rectangle above it first.
    void ForceUpdate();
    // This object alone; the parent must be up to date (UI passes walk the tree top-down).
    void Place();

protected:
    void OnEnable() override;

private:
    bool placed_ = false;
    Vec2 lastRef_;
    Vec2 lastLocal_;
    Vec2 lastAnchored_;
};

} // namespace velmo
