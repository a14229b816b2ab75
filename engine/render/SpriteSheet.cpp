#include "engine/render/SpriteSheet.h"

#include "engine/core/ContentError.h"
#include "engine/core/LoadContext.h"

#include <filesystem>

namespace velmo {

void SpriteSheet::OnLoaded(LoadContext& ctx) {
    const std::string where = "file '" + ctx.file + "'";
    std::string file = texture;
    if (file.empty()) file = std::filesystem::path(ctx.file).stem().string() + ".png";
    texture_ = Sprite::LoadTextureBeside(ctx, file, where);
    Sprite::CheckPivotAndScale(pivot, pixelsPerUnit, where);
    if (sprites.empty()) throw ContentError(where + ": a sprite sheet needs at least one entry in 'sprites'");
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Entry& e = sprites[i];
        const std::string at = where + ": sprites[" + std::to_string(i) + "]";
        if (e.name.empty() || e.name.find_first_of("#/") != std::string::npos)
            throw ContentError(at + ": 'name' must be set and hold neither '#' nor '/'");
        if (byName_.count(e.name)) throw ContentError(at + ": the name '" + e.name + "' is used twice");
        auto s = std::make_shared<Sprite>();
        s->texture = texture_;
        s->rect = Sprite::CheckRect(e.rect, *texture_, at);
        s->pivot = e.pivot.value_or(pivot);
        s->pixelsPerUnit = pixelsPerUnit;
        Sprite::CheckPivotAndScale(s->pivot, s->pixelsPerUnit, at);
        byName_[e.name] = s;
        ordered_.push_back(std::move(s));
    }
}

std::shared_ptr<Asset> SpriteSheet::FindSubAsset(const std::string& name) {
    return Get(name);
}

std::shared_ptr<Sprite> SpriteSheet::Get(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

} // namespace velmo
