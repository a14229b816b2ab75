#include "engine/ui/RichTextParser.h"

#include "engine/core/StringUtil.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velmo {

namespace {

constexpr size_t MAX_TAG_LENGTH = 128;

std::string_view Unquote(std::string_view s) {
    s = StringUtil::Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> Number(std::string_view s) {
    s = StringUtil::Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        std::string_view h = v.substr(1);
        for (char c : h)
            if (HexDigit(c) < 0) return std::nullopt;
        if (h.size() == 3 || h.size() == 4) {
            float ch[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < h.size(); ++i)
                ch[i] = static_cast<float>(HexDigit(h[i]) * 17) / 255.0f;
            return Color{ch[0], ch[1], ch[2], ch[3]};
        }
        if (h.size() == 6 || h.size() == 8) return Color::FromHex(v);
        return std::nullopt;
    }
    static const std::pair<const char*, Color> NAMES[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    const std::string name = StringUtil::Lower(v);
    for (auto& [n, c] : NAMES)
        if (name == n) return c;
    return std::nullopt;
}

// Attributes of a tag body after its name: key=value pairs, values optionally quoted.
struct Attr {
    std::string key;
    std::string value;
};

std::vector<Attr> Attributes(std::string_view body) {
    std::vector<Attr> out;
    size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ')
            ++i;
        size_t k = i;
        while (i < body.size() && body[i] != '=' && body[i] != ' ')
            ++i;
        Attr a;
        a.key = StringUtil::Lower(body.substr(k, i - k));
        if (i < body.size() && body[i] == '=') {
            ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char q = body[i++];
                size_t e = body.find(q, i);
                if (e == std::string_view::npos) e = body.size();
                a.value = std::string(body.substr(i, e - i));
                i = e + 1;
            } else {
                size_t e = i;
                while (e < body.size() && body[e] != ' ')
                    ++e;
                a.value = std::string(body.substr(i, e - i));
                i = e;
            }
        }
        if (!a.key.empty()) out.push_back(std::move(a));
    }
    return out;
}

struct State {
    std::vector<Color> colors;
    struct Size {
        float absolute, scale, add;
    };
    std::vector<Size> sizes;
    int bold = 0, italic = 0;
    float alpha = 1;

    TextElement Make() const {
        TextElement e;
        e.bold = bold > 0;
        e.italic = italic > 0;
        if (!colors.empty()) {
            e.hasColor = true;
            e.color = colors.back();
        }
        if (!sizes.empty()) {
            e.absolute = sizes.back().absolute;
            e.scale = sizes.back().scale;
            e.add = sizes.back().add;
        }
        e.alpha = alpha;
        return e;
    }
};

// Applies one tag; false when it is not a tag we know (the text then stays as it is).
bool ApplyTag(std::string_view tag, State& st, const RichTextParser::SpriteLookup& sprites,
              std::vector<TextElement>& out, std::vector<std::string>* warnings) {
    // "a < b > c" is text: a tag starts right after its bracket.
    if (tag.empty() || tag.front() == ' ' || tag.front() == '\t') return false;
    tag = StringUtil::Trim(tag);
    const bool closing = tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && tag[nameEnd] != '=' && tag[nameEnd] != ' ')
        ++nameEnd;
    const std::string name = StringUtil::Lower(tag.substr(0, nameEnd));
    std::string_view rest = tag.substr(nameEnd);
    std::string_view value;
    if (!rest.empty() && rest.front() == '=') {
        rest.remove_prefix(1);
        size_t e = 0;
        if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
            e = rest.find(rest.front(), 1);
            e = e == std::string_view::npos ? rest.size() : e + 1;
        } else {
            while (e < rest.size() && rest[e] != ' ')
                ++e;
        }
        value = rest.substr(0, e);
        rest = rest.substr(e);
    }
    if (closing) {
        if (!value.empty()) return false;
        if (name == "color") {
            if (!st.colors.empty()) st.colors.pop_back();
        } else if (name == "size") {
            if (!st.sizes.empty()) st.sizes.pop_back();
        } else if (name == "b") {
            st.bold = std::max(0, st.bold - 1);
        } else if (name == "i") {
            st.italic = std::max(0, st.italic - 1);
        } else if (name == "alpha") {
            st.alpha = 1;
        } else {
            return false;
        }
        return true;
    }
    if (name == "b" && value.empty()) {
        ++st.bold;
    } else if (name == "i" && value.empty()) {
        ++st.italic;
    } else if (name == "br" && value.empty()) {
        TextElement e = st.Make();
        e.kind = TextElement::Kind::LineBreak;
        e.codepoint = '\n';
        out.push_back(std::move(e));
    } else if (name == "color") {
        auto c = ParseColor(value);
        if (!c) return false;
        st.colors.push_back(*c);
    } else if (name == "alpha") {
        std::string_view v = Unquote(value);
        if (v.size() != 3 || v[0] != '#' || HexDigit(v[1]) < 0 || HexDigit(v[2]) < 0) return false;
        st.alpha = static_cast<float>(HexDigit(v[1]) * 16 + HexDigit(v[2])) / 255.0f;
    } else if (name == "size") {
        std::string_view v = Unquote(value);
        State::Size cur = st.sizes.empty() ? State::Size{-1, 1, 0} : st.sizes.back();
        if (v.empty()) return false;
        if (v.back() == '%') {
            auto n = Number(v.substr(0, v.size() - 1));
            if (!n || *n < 0) return false;
            const float f = *n / 100.0f;
            if (cur.absolute > 0)
                cur.absolute *= f;
            else {
                cur.scale *= f;
                cur.add *= f;
            }
        } else if (v.front() == '+' || v.front() == '-') {
            auto n = Number(v);
            if (!n) return false;
            if (cur.absolute > 0)
                cur.absolute = std::max(1.0f, cur.absolute + *n);
            else
                cur.add += *n;
        } else {
            auto n = Number(v);
            if (!n || *n <= 0) return false;
            cur = {*n, 1, 0};
        }
        st.sizes.push_back(cur);
    } else if (name == "sprite") {
        std::string set(Unquote(value));
        std::string spriteName;
        int index = -1;
        for (const Attr& a : Attributes(rest)) {
            if (a.key == "name") spriteName = a.value;
            if (a.key == "index") {
                auto n = Number(a.value);
                if (!n || *n < 0) return false;
                index = static_cast<int>(*n);
            }
        }
        if (spriteName.empty() && index < 0) return false;
        std::shared_ptr<Sprite> s = sprites ? sprites(set, spriteName, index) : nullptr;
        if (!s) {
            if (warnings)
                warnings->push_back("no sprite '" +
                                    (spriteName.empty() ? std::to_string(index) : spriteName) + "'" +
                                    (set.empty() ? "" : " in '" + set + "'"));
            return true; // a known tag: it shows nothing rather than its source
        }
        TextElement e = st.Make();
        e.kind = TextElement::Kind::Sprite;
        e.sprite = std::move(s);
        out.push_back(std::move(e));
    } else {
        return false;
    }
    return true;
}

} // namespace

uint32_t RichTextParser::DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra;
    uint32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    static constexpr uint32_t MIN[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < MIN[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

void RichTextParser::Parse(std::string_view text, bool richText, const SpriteLookup& sprites,
                           std::vector<TextElement>& out, std::vector<std::string>* warnings) {
    out.clear();
    State st;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && close - i <= MAX_TAG_LENGTH &&
                text.substr(i + 1, close - i - 1).find('<') == std::string_view::npos &&
                ApplyTag(text.substr(i + 1, close - i - 1), st, sprites, out, warnings)) {
                i = close + 1;
                continue;
            }
        }
        const uint32_t cp = DecodeUtf8(text, i);
        if (cp == '\r') continue;
        TextElement e = st.Make();
        e.codepoint = cp;
        if (cp == '\n') e.kind = TextElement::Kind::LineBreak;
        out.push_back(std::move(e));
    }
}

} // namespace velmo
