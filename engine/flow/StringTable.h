#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class Flowchart;

// Translations of the flowcharts' localisable texts: by string id, the standard text (as written in the
// flowchart) and one text per language code. Filling the table from a translation source is the
// game's; this is where flowchart texts are collected and put back.
class StringTable {
public:
    struct Entry {
        std::string description;
        std::string standard;
        std::map<std::string, std::string, std::less<>> texts;
    };

    // Records the current texts of the flowchart's commands as their standard texts.
    void AddStandardTexts(const Flowchart& flowchart);
    void Set(const std::string& stringId, const std::string& language, const std::string& text);
    // Null when the id has no text in that language.
    const std::string* Get(std::string_view stringId, std::string_view language) const;
    const Entry* Find(std::string_view stringId) const;
    std::vector<std::string> StringIds() const;
    size_t Count() const { return entries_.size(); }

    // Gives each localisable command of the flowchart its text in that language, or its standard text
    // when the language has none (so switching back restores it). Returns how many texts were set.
    int ApplyTo(Flowchart& flowchart, std::string_view language) const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace velmo
