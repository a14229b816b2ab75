#pragma once
#include <string>

namespace velmo {

// A command with text a translator replaces (say lines, menu options). Commands inherit it beside
// Command; the flowchart lists them by string id so a string table can fill them per language.
class Localizable {
public:
    virtual ~Localizable() = default;
    // Unique within the game: typically a prefix, the flowchart's localisation id and the item id.
    virtual std::string GetStringId() const = 0;
    virtual std::string GetStandardText() const = 0;
    virtual void SetStandardText(const std::string& text) = 0;
    // A note for the translator (who speaks, where).
    virtual std::string GetDescription() const { return {}; }
};

} // namespace velmo
