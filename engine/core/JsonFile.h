#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace velmo {

// Whole-file reads with clear errors; parsing never throws.
bool ReadTextFile(const std::filesystem::path& file, std::string& out, std::string& error);
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error);

} // namespace velmo
