#include "game/dialogue/SpreadSheetMirelCommand.h"

#include "engine/core/StringUtil.h"

#include <charconv>
#include <cmath>

namespace velmo {

namespace {
// A cell may end in the line break of a spreadsheet cell written on two lines.
constexpr std::string_view BLANKS = " \t\r\n";
} // namespace

std::string SpreadSheetMirelCommand::GetArg(int column, bool trimAndLower) const {
    auto it = args.find(column);
    if (it == args.end()) return {};
    return trimAndLower ? StringUtil::Lower(StringUtil::Trim(it->second, BLANKS)) : it->second;
}

bool SpreadSheetMirelCommand::GetArgAsBool(int column, bool fallback) const {
    if (!args.count(column)) return fallback;
    return GetArg(column, true) == "true";
}

float SpreadSheetMirelCommand::GetArgAsFloat(int column) const {
    const std::string cell(StringUtil::Trim(GetArg(column), BLANKS));
    const char* first = cell.data();
    const char* last = first + cell.size();
    if (first != last && *first == '+') ++first;
    float value = 0;
    // from_chars never reads the locale, so "1.5" is one and a half on every machine.
    auto [p, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || p != last || !std::isfinite(value)) return 0;
    return value;
}

} // namespace velmo
