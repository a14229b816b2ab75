#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Vec2.h"

namespace velmo {

class FrameBuffer;

// A flat-coloured rectangle drawn over the whole screen after every camera (the loader's fader, borders,
// bars and loading mark). Sizes are in canvas units: the canvas is `canvasWidth` units wide whatever the
// frame's size. Tweens of its size target its object (as a layout rectangle's would), tweens of its colour
// target the component, so either can be stopped without the other.
class OverlayImage : public Component {
public:
    enum class Anchor { Stretch = 0, Top = 1, Bottom = 2, Center = 3, BottomRight = 4 };

    Color color{0, 0, 0, 1};
    Anchor anchor = Anchor::Stretch;
    Vec2 size{100, 100};
    Vec2 margin{0, 0};        // from the anchored edges
    float frameThickness = 0; // above 0: only a band this thick along the rectangle's edges
    float canvasWidth = 600;
    int order = 0; // lower draws first; above Renderer::COVER_ORDER also over the eyelids

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("color", color);
        v("anchor", anchor);
        v("size", size);
        v("margin", margin);
        v("frameThickness", frameThickness);
        v("canvasWidth", canvasWidth);
        v("order", order);
    }

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void Draw(FrameBuffer& frame) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int drawer_ = 0;
};

template <> struct EnumInfo<OverlayImage::Anchor> {
    static constexpr std::pair<OverlayImage::Anchor, const char*> values[] = {
        {OverlayImage::Anchor::Stretch, "Stretch"},         {OverlayImage::Anchor::Top, "Top"},
        {OverlayImage::Anchor::Bottom, "Bottom"},           {OverlayImage::Anchor::Center, "Center"},
        {OverlayImage::Anchor::BottomRight, "BottomRight"},
    };
};

} // namespace velmo
