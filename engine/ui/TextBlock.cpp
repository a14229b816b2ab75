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

#include <algorithm>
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

void TextBlock::BuildRuns(float fx, float fy, int maxVisible) {
    runs_.Clear();
    runsTooLarge_ = false;
    const auto& placed = layout_.placed;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    auto posOf = [&](const TextLayout::Placed& p, int& gx, int& gy) {
        gx = static_cast<int>(std::lround(fx + p.x));
        gy = static_cast<int>(std::lround(fy - p.y));
    };
    for (size_t i = 0; i < placed.size(); ++i) {
        const TextLayout::Placed& p = placed[i];
        if (maxVisible >= 0 && p.element >= maxVisible) break;
        if (!p.glyph || p.glyph->spans.empty() || (premul_[i] >> 24) == 0) continue;
        int gx, gy;
        posOf(p, gx, gy);
        x0 = std::min(x0, gx);
        y0 = std::min(y0, gy);
        x1 = std::max(x1, gx + p.glyph->width);
        y1 = std::max(y1, gy + p.glyph->height);
    }
    if (x0 >= x1) return;
    const int w = x1 - x0, h = y1 - y0;
    // Runs are 16-bit; a text that large (never on a 640x360 screen) is drawn glyph by glyph.
    if (static_cast<int64_t>(w) * h > (1 << 22) || x0 < -30000 || x1 > 30000 || y0 < -30000 || y1 > 30000) {
        runsTooLarge_ = true;
        return;
    }
    thread_local std::vector<uint32_t> buffer;
    buffer.assign(static_cast<size_t>(w) * h, 0);
    for (size_t i = 0; i < placed.size(); ++i) {
        const TextLayout::Placed& p = placed[i];
        if (maxVisible >= 0 && p.element >= maxVisible) break;
        if (!p.glyph || p.glyph->spans.empty() || (premul_[i] >> 24) == 0) continue;
        int gx, gy;
        posOf(p, gx, gy);
        UiBlitter::CompositeGlyph(buffer.data(), w, h, *p.glyph, gx - x0, gy - y0, premul_[i]);
    }
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = buffer.data() + static_cast<size_t>(y) * w;
        int x = 0;
        while (x < w) {
            while (x < w && row[x] == 0)
                ++x;
            if (x >= w) break;
            const int start = x;
            bool opaque = true;
            // Gaps of a few clear pixels join the run (a clear pixel blends to no change): fewer, longer
            // runs draw faster than many short ones.
            int end = x;
            while (x < w && x - start < 0xFF00) {
                if (row[x] != 0) {
                    opaque = opaque && (row[x] >> 24) == 255;
                    end = ++x;
                    continue;
                }
                int gap = x;
                while (gap < w && row[gap] == 0 && gap - x < 24)
                    ++gap;
                if (gap >= w || row[gap] == 0) break;
                opaque = false;
                x = gap;
            }
            x = end;
            TextRuns::Run r;
            r.x = static_cast<int16_t>(x0 + start);
            r.y = static_cast<int16_t>(y0 + y);
            r.length = static_cast<uint16_t>(x - start);
            r.opaque = opaque;
            r.offset = static_cast<uint32_t>(runs_.pixels.size());
            runs_.pixels.insert(runs_.pixels.end(), row + start, row + x);
            runs_.runs.push_back(r);
        }
    }
}

void TextBlock::DrawSprites(FrameBuffer& frame, const UiRect& clip, const CanvasAffine& toFrame, float alpha,
                            int maxVisible, bool snap) {
    for (size_t i = 0; i < layout_.placed.size(); ++i) {
        const TextLayout::Placed& p = layout_.placed[i];
        if (maxVisible >= 0 && p.element >= maxVisible) break;
        if (!p.sprite || !p.sprite->texture) continue;
        const float a = static_cast<float>(premul_[i] >> 24) / 255.0f * alpha;
        if (a <= 0) continue;
        const Sprite& s = *p.sprite;
        const Vec2 o = toFrame.Apply({p.x, p.y});
        const Vec2 du = toFrame.ApplyVector({p.w / static_cast<float>(s.rect.w), 0});
        const Vec2 dv = toFrame.ApplyVector({0, -p.h / static_cast<float>(s.rect.h)});
        TexelToFrame m{o.x, o.y, du.x, du.y, dv.x, dv.y};
        if (snap) {
            m.ox = std::round(m.ox);
            m.oy = std::round(m.oy);
        }
        UiBlitter::DrawTexture(frame, clip, *s.texture, s.rect, m, Color{1, 1, 1, a});
    }
}

void TextBlock::Draw(FrameBuffer& frame, const UiRect& clip, const CanvasAffine& toFrame, Color color,
                     int maxVisible) {
    const auto& placed = layout_.placed;
    const Color base = color.WithAlpha(1);
    if (premulLayout_ != layoutVersion_ || !(base == lastColor_)) {
        premul_.resize(placed.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            const TextElement& e = elements_[static_cast<size_t>(placed[i].element)];
            Color c;
            if (placed[i].sprite)
                c = Color{1, 1, 1, e.alpha};
            else if (e.hasColor)
                c = Color{e.color.r, e.color.g, e.color.b, e.color.a * e.alpha};
            else
                c = Color{base.r, base.g, base.b, e.alpha};
            premul_[i] = SpriteBlitter::Premultiply(c);
        }
        premulLayout_ = layoutVersion_;
        lastColor_ = base;
        runsValid_ = false;
    }
    const bool unit = toFrame.UnitScale();
    if (unit) {
        const float ox = std::floor(toFrame.tx), oy = std::floor(toFrame.ty);
        const float fx = toFrame.tx - ox, fy = toFrame.ty - oy;
        if (!runsValid_ || runsLayout_ != layoutVersion_ || runsVisible_ != maxVisible || runsFx_ != fx ||
            runsFy_ != fy) {
            BuildRuns(fx, fy, maxVisible);
            runsValid_ = true;
            runsLayout_ = layoutVersion_;
            runsVisible_ = maxVisible;
            runsFx_ = fx;
            runsFy_ = fy;
        }
        if (!runsTooLarge_) {
            UiBlitter::DrawRuns(frame, clip, runs_, static_cast<int>(ox), static_cast<int>(oy), color.a);
            DrawSprites(frame, clip, toFrame, color.a, maxVisible, true);
            return;
        }
    }
    // Scaled or rotated text (world canvases, world text), or a giant one: glyph by glyph.
    for (size_t i = 0; i < placed.size(); ++i) {
        const TextLayout::Placed& p = placed[i];
        if (maxVisible >= 0 && p.element >= maxVisible) break; // placed in element order
        if (!p.glyph || p.glyph->spans.empty()) continue;
        uint32_t premul = premul_[i];
        if (color.a < 1) {
            const uint32_t f = static_cast<uint32_t>(std::lround(std::clamp(color.a, 0.0f, 1.0f) * 256.0f));
            premul = ((((premul >> 24) * f) >> 8) << 24) | (((((premul >> 16) & 0xFF) * f) >> 8) << 16) |
                     (((((premul >> 8) & 0xFF) * f) >> 8) << 8) | (((premul & 0xFF) * f) >> 8);
        }
        if ((premul >> 24) == 0) continue;
        if (unit) {
            UiBlitter::DrawGlyph(frame, clip, *p.glyph, static_cast<int>(std::lround(toFrame.tx + p.x)),
                                 static_cast<int>(std::lround(toFrame.ty - p.y)), premul);
        } else {
            const Vec2 o = toFrame.Apply({p.x, p.y});
            const Vec2 du = toFrame.ApplyVector({1, 0}), dv = toFrame.ApplyVector({0, -1});
            UiBlitter::DrawGlyphMapped(frame, clip, *p.glyph, {o.x, o.y, du.x, du.y, dv.x, dv.y}, premul);
        }
    }
    DrawSprites(frame, clip, toFrame, color.a, maxVisible, unit);
}

} // namespace velmo
