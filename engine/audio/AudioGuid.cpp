#include "engine/audio/AudioGuid.h"

namespace velmo {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<AudioGuid> AudioGuid::Parse(std::string_view text) {
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return std::nullopt;
    AudioGuid g;
    int digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        g.bytes[digit / 2] = static_cast<uint8_t>(g.bytes[digit / 2] | (digit % 2 == 0 ? v << 4 : v));
        ++digit;
    }
    return g;
}

std::string AudioGuid::ToString() const {
    static const char* HEX = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += HEX[bytes[i] >> 4];
        s += HEX[bytes[i] & 15];
    }
    return s;
}

bool AudioGuid::IsNull() const {
    for (uint8_t b : bytes)
        if (b) return false;
    return true;
}

} // namespace velmo
