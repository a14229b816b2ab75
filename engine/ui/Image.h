#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace velmo {

enum class ImageType { Simple, Sliced, Filled };
template <> struct EnumInfo<ImageType> {
    static constexpr std::pair<ImageType, const char*> values[] = {
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
template <> struct EnumInfo<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> values[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                    {FillMethod::Vertical, "Vertical"},
                                                                    {FillMethod::Radial90, "Radial90"},
                                                                    {FillMethod::Radial180, "Radial180"},
                                                                    {FillMethod::Radial360, "Radial360"}};
};

// A sprite (or, without one, a flat colour) filling the object's rectangle.
// The kind (content key "imageType"):
//  - Simple: stretched over the rectangle (or fitted inside it with `preserveAspect`).
//  - Sliced: nine parts cut by `border` [left, bottom, right, top] in sprite pixels; the corners keep their
//    size, edges and centre stretch.
//  - Filled: only `fillAmount` (0..1) of it shows. fillOrigin: Horizontal 0 left, 1 right; Vertical 0
//    bottom, 1 top; Radial90 the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180
//    the edge 0 bottom, 1 left, 2 top, 3 right; Radial360 the start 0 bottom, 1 right, 2 top, 3 left.
// One sprite pixel is (canvas referencePixelsPerUnit / sprite pixelsPerUnit) / pixelsPerUnitMultiplier
// canvas units, which is 1 for a PNG loaded as it is. With a shader material (see Graphic) a sprite-less
// image is a white quad through the shader, so a plain full-screen image can grey or multiply what lies
// beneath.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    std::vector<int> border;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;

    template <class V> void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("imageType", type); // "type" names the component in content
        v("preserveAspect", preserveAspect);
        v("border", border);
        v("fillCenter", fillCenter);
        v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("fillOrigin", fillOrigin);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    void SetSprite(std::shared_ptr<Sprite> s);
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's own size (anchors collapsed to anchorMin).
    void SetNativeSize();
    // Canvas units per sprite pixel.
    float UnitsPerSpritePixel() const;

    void Draw(const UiDrawContext& ctx) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    void CheckFields(const std::string& where) const;
    void DrawSliced(const UiDrawContext& ctx, const UiRect& r, Color tint, const Material* shading);
};

} // namespace velmo
