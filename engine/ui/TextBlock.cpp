#include "engine/ui/TextBlock.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Font.h"
#include "engine/ui/Glyph.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextSettings.h"
#include "engine/ui/UiBlitter.h"

#include <cmath>

namespace velmo {

namespace {

const SpriteSheet* SheetOf(const TextSettings& s) {
    return s.spriteAsset ? s.spriteAsset.get() : TextSettings::DefaultSpriteSet().get();
}

std::shared_ptr<Sprite> LookUp(const SpriteSheet* own, const std::string& set, const std::string& name,
                               int index) {
    std::shared_ptr<SpriteSheet> loaded;
    const SpriteSheet* sheet = own;
    if (!set.empty()) {
        Engine* e = Engine::TryGet();
        loaded = e && Resources::IsSafePath(set) ? e->GetResources().Load<SpriteSheet>(set) : nullptr;
        sheet = loaded.get();
    }
    if (!sheet) return nullptr;
    if (index >= 0) {
        const auto& all = sheet->All();
        return static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : nullptr;
    }
    return sheet->Get(name);
}

} // namespace

const std::vector<TextElement>& TextBlock::Elements(const TextSettings& s) {
    const SpriteSheet* sheet = SheetOf(s);
    if (parsed_ && parseKey_.rich == s.richText && parseKey_.sprites == sheet && parseKey_.text == s.text)
        return elements_;
    parsed_ = true;
    parseKey_ = {s.text, s.richText, sheet};
    std::vector<std::string> warnings;
    RichTextParser::Parse(
        s.text, s.richText,
        [sheet](const std::string& set, const std::string& name, int index) {
            return LookUp(sheet, set, name, index);
        },
        elements_, &warnings);
    for (auto& w : warnings)
        Log::Warning("Text: {}", w);
    ++parseVersion_;
    return elements_;
}

TextBlock::LayoutKey TextBlock::KeyFor(const TextSettings& s, const UiRect& rect) const {
    LayoutKey k;
    k.font = s.font.get();
    k.size = s.fontSize;
    k.minSize = s.fontSizeMin;
    k.maxSize = s.fontSizeMax;
    k.autoSize = s.enableAutoSizing;
    k.wrap = s.enableWordWrapping;
    k.alignment = static_cast<int>(s.alignment);
    k.lineSpacing = s.lineSpacing;
    k.charSpacing = s.characterSpacing;
    k.rect = rect;
    return k;
}

void TextBlock::Relayout(const TextSettings& s, const UiRect& rect, TextLayout::Result& out,
                         float& usedSize) {
    TextLayout::Options o;
    o.fontSize = s.fontSize;
    o.alignment = s.alignment;
    o.wrap = s.enableWordWrapping;
    o.lineSpacing = s.lineSpacing;
    o.characterSpacing = s.characterSpacing;
    if (s.enableAutoSizing)
        o.fontSize = TextLayout::FitSize(elements_, *s.font, rect, o, s.fontSizeMin, s.fontSizeMax);
    usedSize = o.fontSize;
    TextLayout::Build(elements_, *s.font, rect, o, out);
}

const TextLayout::Result& TextBlock::Layout(const TextSettings& s, const UiRect& rect) {
    Elements(s);
    const LayoutKey key = KeyFor(s, rect);
    if (key == layoutKey_ && layoutParseVersion_ == parseVersion_) return layout_;
    layoutKey_ = key;
    layoutParseVersion_ = parseVersion_;
    ++layoutVersion_;
    ++layoutCount_;
    if (!s.font) {
        layout_ = {};
        return layout_;
    }
    float used = 0;
    Relayout(s, rect, layout_, used);
    return layout_;
}

float TextBlock::PreferredWidth(const TextSettings& s) {
    Elements(s);
    if (!s.font) return 0;
    const UiRect unbounded{0, 0, TextLayout::UNBOUNDED, TextLayout::UNBOUNDED};
    const LayoutKey key = KeyFor(s, unbounded);
    if (key == prefWKey_ && prefWVersion_ == parseVersion_) return prefW_;
    prefWKey_ = key;
    prefWVersion_ = parseVersion_;
    TextLayout::Options o;
    o.fontSize = s.enableAutoSizing ? s.fontSizeMax : s.fontSize;
    o.wrap = false;
    o.lineSpacing = s.lineSpacing;
    o.characterSpacing = s.characterSpacing;
    TextLayout::Result r;
    TextLayout::Build(elements_, *s.font, unbounded, o, r);
    prefW_ = r.width;
    return prefW_;
}

float TextBlock::PreferredHeight(const TextSettings& s, float width) {
    Elements(s);
    if (!s.font) return 0;
    const UiRect bounded{0, 0, width, TextLayout::UNBOUNDED};
    const LayoutKey key = KeyFor(s, bounded);
    if (key == prefHKey_ && prefHVersion_ == parseVersion_) return prefH_;
    prefHKey_ = key;
    prefHVersion_ = parseVersion_;
    TextLayout::Options o;
    o.fontSize = s.enableAutoSizing ? s.fontSizeMax : s.fontSize;
    o.wrap = s.enableWordWrapping;
    o.lineSpacing = s.lineSpacing;
    o.characterSpacing = s.characterSpacing;
    TextLayout::Result r;
    TextLayout::Build(elements_, *s.font, bounded, o, r);
    prefH_ = r.height;
    return prefH_;
}

void TextBlock::Draw(FrameBuffer& frame, const UiRect& clip, const Affine2& toFrame, Color color,
                     int maxVisible) {
    const auto& placed = layout_.placed;
    if (premulLayout_ != layoutVersion_ || !(color == lastColor_)) {
        premul_.resize(placed.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            const TextElement& e = elements_[static_cast<size_t>(placed[i].element)];
            Color c;
            if (placed[i].sprite)
                c = Color{1, 1, 1, color.a * e.alpha};
            else if (e.hasColor)
                c = Color{e.color.r, e.color.g, e.color.b, e.color.a * color.a * e.alpha};
            else
                c = Color{color.r, color.g, color.b, color.a * e.alpha};
            premul_[i] = SpriteBlitter::Premultiply(c);
        }
        premulLayout_ = layoutVersion_;
        lastColor_ = color;
    }
    const bool unit = toFrame.UnitScale();
    for (size_t i = 0; i < placed.size(); ++i) {
        const TextLayout::Placed& p = placed[i];
        if (maxVisible >= 0 && p.element >= maxVisible) break; // placed in element order
        const uint32_t premul = premul_[i];
        if ((premul >> 24) == 0) continue;
        if (p.glyph) {
            if (p.glyph->spans.empty()) continue;
            if (unit) {
                UiBlitter::DrawGlyph(frame, clip, *p.glyph, static_cast<int>(std::lround(toFrame.tx + p.x)),
                                     static_cast<int>(std::lround(toFrame.ty - p.y)), premul);
            } else {
                const Vec2 o = toFrame.Apply({p.x, p.y});
                const Vec2 du = toFrame.ApplyVector({1, 0}), dv = toFrame.ApplyVector({0, -1});
                UiBlitter::DrawGlyphMapped(frame, clip, *p.glyph, {o.x, o.y, du.x, du.y, dv.x, dv.y}, premul);
            }
        } else if (p.sprite && p.sprite->texture) {
            const Sprite& s = *p.sprite;
            const Vec2 o = toFrame.Apply({p.x, p.y});
            const Vec2 du = toFrame.ApplyVector({p.w / static_cast<float>(s.rect.w), 0});
            const Vec2 dv = toFrame.ApplyVector({0, -p.h / static_cast<float>(s.rect.h)});
            TexelToFrame m{o.x, o.y, du.x, du.y, dv.x, dv.y};
            if (unit) {
                m.ox = std::round(m.ox);
                m.oy = std::round(m.oy);
            }
            UiBlitter::DrawTexture(
                frame, clip, *s.texture, s.rect, m,
                Color::FromArgb(0xFFFFFFFF).WithAlpha(static_cast<float>(premul >> 24) / 255.0f));
        }
    }
}

} // namespace velmo
