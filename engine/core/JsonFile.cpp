#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>

namespace velmo {

bool ReadTextFile(const std::filesystem::path& file, std::string& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open '" + file.string() + "'";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error) {
    // Exceptions off: a damaged file becomes a message, never an abort.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        // Parse again with exceptions only to get the position for the message.
        try {
            nlohmann::json again = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) { // a syntax error, or a number out of range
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
