#pragma once
#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextSettings.h"

namespace velmo {

// Rich text standing in the world without a canvas, sorted with the sprites like any renderer. Sizes
// are in text pixels, `pixelsPerUnit` of them per world unit; `size` is the box the text is set in
// (0 on an axis: as wide or tall as the text), placed by `pivot` (0..1 from its bottom-left) on the
// object's position.
class WorldText : public Drawable, public TextSettings {
public:
    Color color;
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    template <class V> void Fields(V& v) {
        Drawable::Fields(v);
        TextFields(v);
        v("color", color);
        v("size", size);
        v("pivot", pivot);
        v("pixelsPerUnit", pixelsPerUnit);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    void SetText(const std::string& t) { text = t; }
    int CharacterCount() { return static_cast<int>(block_.Elements(*this).size()); }
    // The box the text is set in, in text pixels relative to the pivot.
    UiRect TextRect();
    const TextLayout::Result& GetLayout() { return block_.Layout(*this, TextRect()); }
    void Draw(const RenderView& view, FrameBuffer& frame) override;

private:
    void CheckFields(const std::string& where) const;
    TextBlock block_;
};

} // namespace velmo
