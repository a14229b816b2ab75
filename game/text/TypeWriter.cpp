#include "game/text/TypeWriter.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {
// Byte length of the visible unit starting at i: a whole tag, or one UTF-8 character.
// An inline sprite is seen (one character); other tags are not.
size_t UnitAt(std::string_view t, size_t i, bool& isTag) {
    isTag = false;
    if (t[i] == '<') {
        size_t close = t.find('>', i);
        if (close != std::string_view::npos) {
            isTag = t.substr(i, 8) != "<sprite ";
            return close - i + 1;
        }
    }
    unsigned char c = static_cast<unsigned char>(t[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, t.size() - i);
}
} // namespace

int TypeWriter::VisibleLength(std::string_view t) {
    int n = 0;
    for (size_t i = 0; i < t.size();) {
        bool tag = false;
        i += UnitAt(t, i, tag);
        if (!tag) ++n;
    }
    return n;
}

std::string TypeWriter::RevealText(std::string_view t, int visible) {
    size_t i = 0;
    int shown = 0;
    while (i < t.size()) {
        bool tag = false;
        size_t n = UnitAt(t, i, tag);
        if (!tag) {
            if (shown == visible) break;
            ++shown;
        }
        i += n;
    }
    if (i >= t.size()) return std::string(t);
    return std::string(t.substr(0, i)) + "<alpha=#00>" + std::string(t.substr(i));
}

void TypeWriter::StartAnimate(const std::string& text, float delay) {
    targetString = text;
    timer = 0;
    index = 0;
    delayPerChar = delay;
    if (delay <= 0) {
        index = VisibleLength(text);
        SetText(text);
        SetEnabled(false);
        return;
    }
    SetText(RevealText(text, 0));
    SetEnabled(true);
}

void TypeWriter::CompleteImmediately() {
    index = VisibleLength(targetString);
    SetText(targetString);
    SetEnabled(false);
}

void TypeWriter::Update() {
    timer += Time::deltaTime;
    if (delayPerChar <= 0 || timer <= delayPerChar) return;
    const int n = static_cast<int>(std::floor(timer / delayPerChar));
    timer -= delayPerChar * static_cast<float>(n);
    const int length = VisibleLength(targetString);
    index = std::min(index + n, length);
    SetText(index >= length ? targetString : RevealText(targetString, index));
    if (index >= length) SetEnabled(false);
}

} // namespace velmo
