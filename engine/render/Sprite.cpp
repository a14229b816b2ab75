#include "engine/render/Sprite.h"

#include "engine/core/ContentError.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <filesystem>

namespace velmo {

namespace fs = std::filesystem;

std::shared_ptr<Texture> Sprite::LoadTextureBeside(LoadContext& ctx, const std::string& file,
                                                   const std::string& where) {
    if (!Resources::IsSafePath(file) || fs::path(file).extension() != ".png")
        throw ContentError(where + ": field 'texture' must name a .png file beside it, got '" + file + "'");
    if (!ctx.resources) throw ContentError(where + ": resources are not available here");
    // ctx.file is "Resources/<folder>/<name>.json".
    std::string rel = ctx.file;
    const std::string prefix = "Resources/";
    if (rel.rfind(prefix, 0) == 0) rel = rel.substr(prefix.size());
    fs::path image = ctx.resources->Root() / fs::path(rel).parent_path() / file;
    std::string error;
    auto texture = Texture::LoadPng(image, error);
    if (!texture) throw ContentError(where + ": " + error);
    return texture;
}

PixelRect Sprite::CheckRect(const std::vector<int>& r, const Texture& texture, const std::string& where) {
    if (r.size() != 4) throw ContentError(where + ": 'rect' must be [x, y, width, height]");
    PixelRect out{r[0], r[1], r[2], r[3]};
    if (out.w <= 0 || out.h <= 0) throw ContentError(where + ": 'rect' must have a positive size");
    if (out.x < 0 || out.y < 0 || out.x > texture.Width() - out.w || out.y > texture.Height() - out.h)
        throw ContentError(where + ": 'rect' [" + std::to_string(out.x) + ", " + std::to_string(out.y) +
                           ", " + std::to_string(out.w) + ", " + std::to_string(out.h) +
                           "] lies outside the " + std::to_string(texture.Width()) + "x" +
                           std::to_string(texture.Height()) + " image");
    return out;
}

void Sprite::CheckPivotAndScale(Vec2 pivot, float pixelsPerUnit, const std::string& where) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        throw ContentError(where + ": 'pixelsPerUnit' must be above 0");
    if (std::fabs(pivot.x) > 16 || std::fabs(pivot.y) > 16)
        throw ContentError(where + ": 'pivot' is a fraction of the sprite, got a value beyond 16");
}

void Sprite::OnLoaded(LoadContext& ctx) {
    const std::string where = "file '" + ctx.file + "'";
    if (textureFile_.empty()) throw ContentError(where + ": a sprite needs a 'texture'");
    texture = LoadTextureBeside(ctx, textureFile_, where);
    rect = rectField_.empty() ? PixelRect{0, 0, texture->Width(), texture->Height()}
                              : CheckRect(rectField_, *texture, where);
    CheckPivotAndScale(pivot, pixelsPerUnit, where);
}

} // namespace velmo
