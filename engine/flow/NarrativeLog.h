#pragma once
#include "engine/core/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

struct NarrativeLine {
    std::string name;
    std::string text;
};

// The lines said so far (who and what), kept for a history view and saved as JSON text:
// {"lines": [{"name": "...", "text": "..."}]}.
class NarrativeLog {
public:
    static constexpr size_t MAX_LINES = 10000;

    void AddLine(const std::string& name, const std::string& text);
    void Clear() { lines_.clear(); }
    const std::vector<NarrativeLine>& Lines() const { return lines_; }

    std::string GetJsonHistory() const;
    // Replaces the lines; false (and nothing changes) when the text is not such a history.
    bool LoadHistory(std::string_view json, std::string* error = nullptr);

    Signal<const NarrativeLine&> lineAdded;

private:
    std::vector<NarrativeLine> lines_;
};

} // namespace velmo
