#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// Arrays and objects nest at most this deep in any JSON the game reads (scenes, resources, saves): deeper
// text is refused before it is parsed, so a hostile file cannot exhaust the stack or the memory of a reader.
constexpr int MAX_JSON_DEPTH = 256;

// Whole-file reads with clear errors; parsing never throws.
bool ReadTextFile(const std::filesystem::path& file, std::string& out, std::string& error);
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error);
// False with `error` when arrays and objects nest deeper than MAX_JSON_DEPTH (strings are skipped).
bool CheckJsonDepth(std::string_view text, std::string& error);

} // namespace velmo
