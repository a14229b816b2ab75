#pragma once
#include <map>
#include <string>

namespace velmo {

// One spreadsheet row as the row import hands it to a command: the row's command key and its cells by
// column (column 0 is the first cell after the key).
struct SpreadSheetMirelCommand {
    std::string key;
    std::map<int, std::string> args;

    // The cell, or "" without such a column; with trimAndLower trimmed and lower-cased.
    std::string GetArg(int column, bool trimAndLower = false) const;
    // `fallback` without such a column; else true exactly when the trimmed, lower-cased cell is "true".
    bool GetArgAsBool(int column, bool fallback) const;
    // The cell as a number written with a point ("1.5", "-2", "3e2"), whatever the machine's locale;
    // 0 when missing, not a number or not finite.
    float GetArgAsFloat(int column) const;
};

} // namespace velmo
