#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Vec2.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

// Several named sprites cut from one image: {"type": "SpriteSheet", "texture": "Boy.png",
// "pixelsPerUnit": 16, "pivot": [0.5, 0], "sprites": [{"name": "walk_0", "rect": [x, y, w, h],
// "pivot": [0.5, 0]}]}. The image lies beside the JSON (default: the sheet's own name with ".png"); a
// sprite's pivot defaults to the sheet's. Content names one sprite as "Sheets/Boy#walk_0".
class SpriteSheet : public Asset {
public:
    struct Entry {
        std::string name;
        std::vector<int> rect;
        std::optional<Vec2> pivot;
        template <class V> void Fields(V& v) {
            v("name", name);
            v("rect", rect);
            v("pivot", pivot);
        }
    };

    std::string texture;
    float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
    Vec2 pivot{0.5f, 0.5f};
    std::vector<Entry> sprites;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("texture", texture);
        v("pixelsPerUnit", pixelsPerUnit);
        v("pivot", pivot);
        v("sprites", sprites);
    }
    void OnLoaded(LoadContext& ctx) override;
    std::shared_ptr<Asset> FindSubAsset(const std::string& name) override;

    std::shared_ptr<Sprite> Get(const std::string& name) const;
    // In the sheet's order.
    const std::vector<std::shared_ptr<Sprite>>& All() const { return ordered_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> ordered_;
    std::map<std::string, std::shared_ptr<Sprite>> byName_;
};

} // namespace velmo
