#include "engine/formats/nrbf/NrbfText.h"

namespace velmo::nrbf {

size_t NrbfText::SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool NrbfText::IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<uint8_t>(text[i]);
        size_t len = SequenceLength(lead);
        if (len == 0 || i + len > text.size()) return false;
        uint32_t cp = len == 1 ? lead : (lead & (0x7F >> len));
        for (size_t k = 1; k < len; ++k) {
            auto c = static_cast<uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Shortest form, no surrogates, in range.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        i += len;
    }
    return true;
}

bool NrbfText::DecodeChar(std::string_view bytes, char16_t& out) {
    if (bytes.empty() || bytes.size() > 3 || !IsValidUtf8(bytes)) return false;
    auto lead = static_cast<uint8_t>(bytes[0]);
    if (SequenceLength(lead) != bytes.size()) return false;
    uint32_t cp = bytes.size() == 1 ? lead : (lead & (0x7F >> bytes.size()));
    for (size_t k = 1; k < bytes.size(); ++k)
        cp = (cp << 6) | (static_cast<uint8_t>(bytes[k]) & 0x3F);
    out = static_cast<char16_t>(cp);
    return true;
}

void NrbfText::AppendChar(std::string& out, char16_t c) {
    uint32_t cp = c;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace velmo::nrbf
