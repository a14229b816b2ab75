#include "engine/ui/TextLayout.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Glyph.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace velmo {

namespace {

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// The zero-width space: an author's mark of a phrase end where a line may break (Japanese has no
// spaces to say where its words end).
constexpr uint32_t PHRASE_MARK = 0x200B;

// Characters that must not start a line: closing brackets and quotes, punctuation, small kana, the
// prolonged sound mark and the iteration marks.
constexpr std::u32string_view NO_LINE_START =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ"
    U"ー々ゝゞヽヾ〻・･゠、。，．｡､！？：；‼⁇⁈⁉…‥〜"
    U"」』）］｝〕〉》】〙〗｣’”〟!?.,:;)]}";
// Characters that must not end a line: opening brackets and quotes.
constexpr std::u32string_view NO_LINE_END = U"「『（［｛〔〈《【〘〖｢‘“〝([{";
// Closing marks after which Japanese text ends a phrase as surely as at a space.
constexpr std::u32string_view ENDS_PHRASE = U"、。，．！？」』）】";

bool In(std::u32string_view set, uint32_t cp) {
    return set.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

struct Measured {
    float advance = 0;
    float ascent = 0, descent = 0, lineSkip = 0;
    const Glyph* glyph = nullptr;
    float spriteW = 0, spriteH = 0;
    bool space = false, cjk = false, noStart = false, noEnd = false, lineBreak = false;
    bool phraseEnd = false; // a line may break after it, and better there than between two characters
};

} // namespace

bool TextLayout::IsCjk(uint32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xAC00 && cp <= 0xD7AF);
}

void TextLayout::Build(const std::vector<TextElement>& elements, Font& font, const UiRect& rect,
                       const Options& o, Result& out) {
    out.placed.clear();
    out.lines.clear();
    out.width = out.height = 0;
    out.fontSize = o.fontSize;
    const size_t n = elements.size();
    thread_local std::vector<Measured> m;
    m.assign(n, {});
    const Glyph* prev = nullptr;
    float prevSize = 0;
    for (size_t i = 0; i < n; ++i) {
        const TextElement& e = elements[i];
        Measured& me = m[i];
        const float size = std::max(Font::MIN_SIZE, e.SizeFor(o.fontSize));
        const Font::Metrics fm = font.MetricsAt(size, e.Style());
        me.ascent = fm.ascent;
        me.descent = fm.descent;
        me.lineSkip = fm.lineSkip;
        if (e.kind == TextElement::Kind::LineBreak) {
            me.lineBreak = true;
            prev = nullptr;
            continue;
        }
        if (e.kind == TextElement::Kind::Sprite) {
            me.spriteH = fm.height;
            me.spriteW = e.sprite && e.sprite->rect.h > 0 ? fm.height * static_cast<float>(e.sprite->rect.w) /
                                                                static_cast<float>(e.sprite->rect.h)
                                                          : 0;
            me.advance = me.spriteW + o.characterSpacing;
            me.cjk = true; // an inline icon may start or end a line
            prev = nullptr;
            continue;
        }
        me.glyph = font.GetGlyph(e.codepoint, size, e.Style());
        if (e.codepoint == PHRASE_MARK) {
            me.phraseEnd = true;
            prev = nullptr; // no width, no spacing, and the pair around it is not kerned
            continue;
        }
        me.advance = me.glyph->advance + o.characterSpacing;
        // Kerning belongs to the pair, so it widens (or narrows) the left one's advance.
        if (prev && prevSize == size) m[i - 1].advance += font.Kerning(*prev, *me.glyph, size, e.Style());
        me.space = IsSpace(e.codepoint);
        me.cjk = IsCjk(e.codepoint);
        me.noStart = In(NO_LINE_START, e.codepoint);
        me.noEnd = In(NO_LINE_END, e.codepoint);
        me.phraseEnd = In(ENDS_PHRASE, e.codepoint);
        prev = me.glyph;
        prevSize = size;
    }
    // Lines.
    const float maxWidth = o.wrap ? rect.width : UNBOUNDED;
    std::vector<Line>& lines = out.lines;
    size_t start = 0;
    auto widthOf = [&](size_t a, size_t b) { // [a, b) without trailing spaces
        while (b > a && (m[b - 1].space || m[b - 1].lineBreak))
            --b;
        float w = 0;
        for (size_t k = a; k < b; ++k)
            w += m[k].advance;
        if (b > a) w -= o.characterSpacing; // no spacing after the last character
        return std::max(0.0f, w);
    };
    auto endLine = [&](size_t endIdx) {
        Line l;
        l.first = static_cast<int>(start);
        l.last = static_cast<int>(endIdx);
        lines.push_back(l);
        start = endIdx;
    };
    // Where the current line may be cut (0: nowhere yet): at a phrase end (a space, a phrase mark, a
    // closing mark) by preference, else between two characters of Japanese; never before a mark that
    // must not start a line or after one that must not end it.
    float pen = 0;
    size_t lastPhrase = 0, lastChar = 0;
    for (size_t i = 0; i < n; ++i) {
        if (m[i].lineBreak) {
            endLine(i + 1);
            pen = 0;
            lastPhrase = lastChar = 0;
            continue;
        }
        if (i > start && !m[i].space && !m[i].noStart && !m[i - 1].noEnd) {
            if (m[i - 1].space || m[i - 1].phraseEnd)
                lastPhrase = i;
            else if (m[i - 1].cjk || m[i].cjk)
                lastChar = i;
        }
        const float visibleEnd = pen + m[i].advance - o.characterSpacing;
        if (!m[i].space && i > start && visibleEnd > maxWidth + 0.01f) {
            // Cut at the last opportunity, else inside the word (keeping a closing mark with the character
            // before it); then lay the carried part out again.
            size_t cut = lastPhrase > start ? lastPhrase : lastChar > start ? lastChar : i;
            if (cut == i && i - 1 > start && (m[i].noStart || m[i - 1].noEnd)) cut = i - 1;
            endLine(cut);
            lastPhrase = lastChar = 0;
            pen = 0;
            i = cut - 1;
            continue;
        }
        pen += m[i].advance;
    }
    if (start < n || lines.empty() || m[n - 1].lineBreak) endLine(n);
    // Vertical metrics and placement.
    const Font::Metrics base = font.MetricsAt(o.fontSize);
    const float extra = o.lineSpacing * o.fontSize / 100.0f;
    float top = 0, blockHeight = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        Line& l = lines[li];
        float asc = 0, desc = 0, skip = 0;
        for (int k = l.first; k < l.last; ++k) {
            asc = std::max(asc, m[k].ascent);
            desc = std::min(desc, m[k].descent);
            skip = std::max(skip, m[k].lineSkip);
        }
        if (l.first == l.last || skip == 0) {
            asc = std::max(asc, base.ascent);
            desc = std::min(desc, base.descent);
            skip = std::max(skip, base.lineSkip);
        }
        l.ascent = asc;
        l.descent = desc;
        l.baseline = top - asc;
        l.width = widthOf(static_cast<size_t>(l.first), static_cast<size_t>(l.last));
        out.width = std::max(out.width, l.width);
        const float h = std::max(skip, asc - desc);
        blockHeight = -top + h;
        top -= h + extra;
    }
    out.height = blockHeight;
    const float col = AnchorColumn(o.alignment), row = AnchorRow(o.alignment);
    const float rectW = std::isfinite(rect.width) ? rect.width : out.width;
    const float rectH = std::isfinite(rect.height) ? rect.height : out.height;
    const float blockTop = rect.y + rectH - (rectH - out.height) * row;
    out.placed.reserve(n);
    for (size_t li = 0; li < lines.size(); ++li) {
        Line& l = lines[li];
        l.x = rect.x + (rectW - l.width) * col;
        l.baseline += blockTop;
        float x = l.x;
        for (int k = l.first; k < l.last; ++k) {
            const Measured& me = m[k];
            Placed p;
            p.element = k;
            p.line = static_cast<int>(li);
            p.penX = x;
            p.baseline = l.baseline;
            p.advance = me.advance;
            if (me.glyph) {
                p.glyph = me.glyph;
                p.x = x + static_cast<float>(me.glyph->left);
                p.y = l.baseline + static_cast<float>(me.glyph->top);
                p.w = static_cast<float>(me.glyph->width);
                p.h = static_cast<float>(me.glyph->height);
            } else if (me.spriteW > 0) {
                p.sprite = elements[k].sprite.get();
                p.x = x;
                p.y = l.baseline + me.descent + me.spriteH;
                p.w = me.spriteW;
                p.h = me.spriteH;
            } else {
                p.x = x;
                p.y = l.baseline;
            }
            out.placed.push_back(p);
            x += me.advance;
        }
    }
}

float TextLayout::FitSize(const std::vector<TextElement>& elements, Font& font, const UiRect& rect, Options o,
                          float minSize, float maxSize) {
    minSize = std::max(Font::MIN_SIZE, minSize);
    maxSize = std::max(minSize, std::min(Font::MAX_SIZE, maxSize));
    Result r;
    auto fits = [&](float size) {
        o.fontSize = size;
        Build(elements, font, rect, o, r);
        if (r.height > rect.height + 0.01f) return false;
        // A single word wider than the line is cut inside, so width matters only without wrapping or for
        // lines that could not be cut.
        for (const Line& l : r.lines)
            if (l.width > rect.width + 0.01f) return false;
        return true;
    };
    if (fits(maxSize)) return maxSize;
    float lo = minSize, hi = maxSize;
    if (!fits(lo)) return minSize;
    // Sizes are quarter pixels in the end; search on that grid.
    while (hi - lo > 0.25f) {
        const float mid = std::floor((lo + hi) * 2.0f) / 4.0f;
        if (mid <= lo || mid >= hi) break;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

} // namespace velmo
