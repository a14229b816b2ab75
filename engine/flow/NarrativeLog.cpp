#include "engine/flow/NarrativeLog.h"

#include "engine/core/JsonFile.h"

namespace velmo {

void NarrativeLog::AddLine(const std::string& name, const std::string& text) {
    if (lines_.size() >= MAX_LINES) lines_.erase(lines_.begin());
    lines_.push_back({name, text});
    lineAdded.Emit(lines_.back());
}

std::string NarrativeLog::GetJsonHistory() const {
    nlohmann::ordered_json j;
    j["lines"] = nlohmann::ordered_json::array();
    for (auto& l : lines_)
        j["lines"].push_back({{"name", l.name}, {"text", l.text}});
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool NarrativeLog::LoadHistory(std::string_view json, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    nlohmann::json j;
    std::string parseError;
    if (!ParseJson(std::string(json), j, parseError)) return fail(parseError);
    if (!j.is_object() || !j.contains("lines") || !j["lines"].is_array())
        return fail("a narrative history is {\"lines\": [...]}");
    if (j["lines"].size() > MAX_LINES) return fail("too many lines");
    std::vector<NarrativeLine> lines;
    for (auto& l : j["lines"]) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("text") ||
            !l["text"].is_string())
            return fail("every line needs a \"name\" and a \"text\"");
        lines.push_back({l["name"].get<std::string>(), l["text"].get<std::string>()});
    }
    lines_ = std::move(lines);
    return true;
}

} // namespace velmo
