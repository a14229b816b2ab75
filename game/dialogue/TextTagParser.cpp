#include "game/dialogue/TextTagParser.h"

#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"

namespace velmo {

namespace {

using T = TextTagToken::Type;

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

// Parameters after "=", comma separated, trimmed.
std::vector<std::string> Params(std::string_view inner) {
    std::vector<std::string> out;
    size_t eq = inner.find('=');
    if (eq == std::string_view::npos) return out;
    std::string_view rest = inner.substr(eq + 1);
    size_t start = 0;
    while (true) {
        size_t comma = rest.find(',', start);
        out.emplace_back(StringUtil::Trim(
            rest.substr(start, comma == std::string_view::npos ? rest.npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

} // namespace

TextTagToken TextTagParser::ParseTag(std::string_view s) {
    TextTagToken t;
    auto is = [&](std::string_view v) { return s == v; };
    auto paramOr = [&](std::string_view prefix, std::string_view bare) {
        return StartsWith(s, prefix) || s == bare;
    };
    if (is("b"))
        t.type = T::BoldStart;
    else if (is("/b"))
        t.type = T::BoldEnd;
    else if (is("i"))
        t.type = T::ItalicStart;
    else if (is("/i"))
        t.type = T::ItalicEnd;
    else if (StartsWith(s, "color="))
        t.type = T::ColorStart;
    else if (is("/color"))
        t.type = T::ColorEnd;
    else if (StartsWith(s, "size="))
        t.type = T::SizeStart;
    else if (is("/size"))
        t.type = T::SizeEnd;
    else if (is("wi"))
        t.type = T::WaitForInputNoClear;
    else if (is("wc"))
        t.type = T::WaitForInputAndClear;
    else if (is("wvo"))
        t.type = T::WaitForVoiceOver;
    else if (paramOr("wp=", "wp"))
        t.type = T::WaitOnPunctuationStart;
    else if (is("/wp"))
        t.type = T::WaitOnPunctuationEnd;
    else if (paramOr("w=", "w"))
        t.type = T::Wait;
    else if (is("c"))
        t.type = T::Clear;
    else if (paramOr("s=", "s"))
        t.type = T::SpeedStart;
    else if (is("/s"))
        t.type = T::SpeedEnd;
    else if (is("x"))
        t.type = T::Exit;
    else if (StartsWith(s, "m="))
        t.type = T::Message;
    else if (StartsWith(s, "vpunch"))
        t.type = T::VerticalPunch;
    else if (StartsWith(s, "hpunch"))
        t.type = T::HorizontalPunch;
    else if (StartsWith(s, "punch"))
        t.type = T::Punch;
    else if (StartsWith(s, "flash"))
        t.type = T::Flash;
    else if (StartsWith(s, "audio="))
        t.type = T::Audio;
    else if (StartsWith(s, "audioloop="))
        t.type = T::AudioLoop;
    else if (StartsWith(s, "audiopause="))
        t.type = T::AudioPause;
    else if (StartsWith(s, "audiostop="))
        t.type = T::AudioStop;
    else if (is("item"))
        t.type = T::ItemStart;
    else if (is("/item"))
        t.type = T::ItemEnd;
    else if (is("people"))
        t.type = T::PeopleStart;
    else if (is("/people"))
        t.type = T::PeopleEnd;
    else
        t.type = T::Invalid;
    if (t.type != T::Invalid) t.paramList = Params(s);
    return t;
}

std::vector<TextTagToken> TextTagParser::Tokenize(std::string_view text) {
    std::vector<TextTagToken> out;
    bool trimNext = false;
    auto addWords = [&](std::string_view w) {
        std::string words(w);
        if (trimNext) {
            size_t b = words.find_first_not_of(" \t\r\n");
            words = b == std::string::npos ? std::string() : words.substr(b);
        }
        if (words.empty()) return;
        trimNext = false;
        TextTagToken t;
        t.type = T::Words;
        t.text = std::move(words);
        out.push_back(std::move(t));
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            addWords(text.substr(pos));
            break;
        }
        addWords(text.substr(pos, open - pos));
        std::string_view inner = text.substr(open + 1, close - open - 1);
        pos = close + 1;
        if (inner.empty()) continue;
        TextTagToken t = ParseTag(inner);
        if (t.type == T::Invalid) {
            Log::Warning("Invalid text tag {}", std::string(inner));
            continue;
        }
        if (t.type == T::Clear || t.type == T::WaitForInputAndClear) trimNext = true;
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace velmo
