#include "engine/flow/ValueText.h"

#include "engine/core/StringUtil.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velmo {

namespace {
// Line ends count as blanks around a value.
constexpr std::string_view BLANKS = " \t\n\r";
} // namespace

std::string ValueText::FormatInt(int32_t v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string ValueText::FormatFloat(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<bool> ValueText::ParseBool(std::string_view text) {
    text = StringUtil::Trim(text, BLANKS);
    if (StringUtil::EqualsIgnoreCase(text, "true")) return true;
    if (StringUtil::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int32_t> ValueText::ParseInt(std::string_view text) {
    text = StringUtil::Trim(text, BLANKS);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> ValueText::ParseFloat(std::string_view text) {
    text = StringUtil::Trim(text, BLANKS);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace velmo
