#pragma once
#include "game/dialogue/SpreadSheetMirelCommand.h"

#include <stdexcept>
#include <string>

namespace velmo {

// What a row cannot become: the row import reports it with the row's number.
struct RowNotConvertible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command that can fill itself from a spreadsheet row (the row import calls it once per row).
class SpreadsheetMirelCommandConverter {
public:
    virtual ~SpreadsheetMirelCommandConverter() = default;
    // Fills the command's fields from the row; throws RowNotConvertible for a row it cannot take.
    virtual void ConvertFrom(const SpreadSheetMirelCommand& row) = 0;
};

} // namespace velmo
