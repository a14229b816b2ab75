#pragma once
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/ui/CanvasAffine.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <functional>

namespace velmo {

class FrameBuffer;
class Material;
class Texture;
struct Glyph;
struct TextRuns;

// The canvas's drawing on the premultiplied-ARGB frame, clipped to the masks' rectangle (frame pixels).
// Unclipped plain pictures go through the sprite blitter; the rest samples the same way (the texel under
// each pixel centre), so a masked image matches an unmasked one pixel for pixel inside the mask.
class UiBlitter {
public:
    // Only pixels whose position in the drawn quad (u, v in 0..1, v up from the quad's bottom) passes.
    using Keep = std::function<bool(float u, float v)>;

    static void DrawTexture(FrameBuffer& frame, const UiRect& clip, const Texture& texture, PixelRect rect,
                            const TexelToFrame& map, Color tint, const Keep& keep = {});
    // As DrawTexture, through the material's sprite shader (SpriteShading); false, with nothing drawn, when
    // the shader is none of those.
    static bool DrawShaded(FrameBuffer& frame, const UiRect& clip, const Texture& texture, PixelRect rect,
                           const TexelToFrame& map, Color tint, const Material& material,
                           const Keep& keep = {});
    // A flat colour over the local rectangle `local` mapped by `toFrame`.
    static void FillQuad(FrameBuffer& frame, const UiRect& clip, const CanvasAffine& toFrame,
                         const UiRect& local, Color color, const Keep& keep = {});
    // A glyph's coverage at whole pixel (x, y) = its bitmap's top-left, in `premul` colour.
    static void DrawGlyph(FrameBuffer& frame, const UiRect& clip, const Glyph& glyph, int x, int y,
                          uint32_t premul);
    // A glyph through a map from bitmap pixels (x right, y down) to frame pixels (scaled or rotated text).
    static void DrawGlyphMapped(FrameBuffer& frame, const UiRect& clip, const Glyph& glyph,
                                const TexelToFrame& map, uint32_t premul);
    // Composited text runs at whole pixel (x, y), their alpha scaled by `alpha`.
    static void DrawRuns(FrameBuffer& frame, const UiRect& clip, const TextRuns& runs, int x, int y,
                         float alpha);
    // A glyph composited into a premultiplied buffer of `width` x `height` at (x, y) (run building).
    static void CompositeGlyph(uint32_t* buffer, int width, int height, const Glyph& glyph, int x, int y,
                               uint32_t premul);
    static bool CoversFrame(const UiRect& clip, const FrameBuffer& frame);
};

} // namespace velmo
