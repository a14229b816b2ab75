#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>

namespace velmo {

bool ReadTextFile(const std::filesystem::path& file, std::string& out, std::string& error) {
    // A folder opens as a stream on Linux and reads as nothing: say what it is instead.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "'" + file.string() + "' is a folder, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open '" + file.string() + "'";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = "cannot read '" + file.string() + "'";
        return false;
    }
    out = ss.str();
    return true;
}

bool CheckJsonDepth(std::string_view text, std::string& error) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) {
                error = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels (at byte " +
                        std::to_string(i) + ")";
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error) {
    if (!CheckJsonDepth(text, error)) {
        out = nlohmann::json();
        return false;
    }
    // Exceptions off: a damaged file becomes a message, never an abort.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        // Parse again with exceptions only to get the position for the message. Not only syntax: a number
        // out of range is refused the same way.
        try {
            nlohmann::json again = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
            return false;
        }
        error = "invalid JSON";
        return false;
    }
    return true;
}

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!ReadTextFile(file, text, error)) return false;
    if (!ParseJson(text, out, error)) {
        error = "'" + file.filename().string() + "': " + error;
        return false;
    }
    return true;
}

} // namespace velmo
