#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

struct LoadContext;

// A rectangle of pixels in an image, x and y from its top-left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A picture cut from a texture. The pivot is where the object's position sits, as a fraction of the
// rectangle from its bottom-left corner ((0.5, 0) = bottom centre); pixelsPerUnit gives its world size.
// Loaded from a PNG (the whole image, pivot at the centre, DEFAULT_PIXELS_PER_UNIT), from a sprite sheet
// ("Sheets/Boy#walk_0") or from a JSON {"type": "Sprite", "texture": "Sky.png", "rect", "pivot",
// "pixelsPerUnit"} beside its image.
class Sprite : public Asset {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    std::shared_ptr<Texture> texture;
    PixelRect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    // Size in world units at scale 1.
    Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("texture", textureFile_);
        v("rect", rectField_);
        v("pivot", pivot);
        v("pixelsPerUnit", pixelsPerUnit);
    }
    void OnLoaded(LoadContext& ctx) override;

    // The image file `file` in the folder of the JSON asset being loaded; throws ContentError with `where`.
    static std::shared_ptr<Texture> LoadTextureBeside(LoadContext& ctx, const std::string& file,
                                                      const std::string& where);
    // Checks and converts [x, y, w, h] against the image; throws ContentError with `where`.
    static PixelRect CheckRect(const std::vector<int>& r, const Texture& texture, const std::string& where);
    static void CheckPivotAndScale(Vec2 pivot, float pixelsPerUnit, const std::string& where);

private:
    std::string textureFile_;
    std::vector<int> rectField_;
};

} // namespace velmo
