#include "app/ImportRows.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/formats/AtomicFile.h"
#include "game/dialogue/SpreadsheetRowImport.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace velmo {

namespace {

// Reads a whole file given on the command line; false (said on stderr) when it is no readable file.
bool ReadInput(const std::string& path, const char* what, uintmax_t maxBytes, std::string& text,
               int& exitCode) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "velmo import-rows: the %s '%s' is %s\n", what, path.c_str(),
                     std::filesystem::exists(path, ec) ? "not a file" : "missing");
        exitCode = EXIT_USAGE;
        return false;
    }
    std::string error;
    switch (AtomicFile::Read(path, text, maxBytes, error)) {
    case AtomicFile::ReadStatus::Ok:
        return true;
    case AtomicFile::ReadStatus::Damaged:
        std::fprintf(stderr, "velmo import-rows: the %s '%s' is larger than %llu bytes\n", what, path.c_str(),
                     static_cast<unsigned long long>(maxBytes));
        exitCode = EXIT_CONTENT;
        return false;
    default:
        std::fprintf(stderr, "velmo import-rows: cannot read the %s: %s\n", what, error.c_str());
        exitCode = EXIT_USAGE;
        return false;
    }
}

} // namespace

int RunImportRows(int argc, char** argv) {
    CLI::App cli{"Import a dialogue spreadsheet (comma-separated text) into a flowchart's JSON",
                 "velmo import-rows"};
    std::string in, out, scene, id;
    cli.add_option("IN", in, "The spreadsheet, saved as comma-separated text")->required();
    cli.add_option("OUT", out, "The flowchart JSON to write (a Flowchart component)")->required();
    cli.add_option("--scene", scene, "The scene file the flowchart is for: speakers are checked against it");
    cli.add_option("--id", id, "The flowchart's localisation id (default: IN's name without extension)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? EXIT_OK : EXIT_USAGE;
    }

    std::error_code ec;
    if (std::filesystem::equivalent(in, out, ec)) {
        std::fprintf(stderr, "velmo import-rows: OUT is the spreadsheet itself ('%s'); name another file\n",
                     out.c_str());
        return EXIT_USAGE;
    }
    int exitCode = EXIT_OK;
    std::string text;
    if (!ReadInput(in, "spreadsheet", SpreadsheetRowImport::MAX_INPUT_BYTES, text, exitCode)) return exitCode;
    std::map<std::string, std::string> objects;
    SpreadsheetRowImport::Options options;
    options.localizationId = id.empty() ? std::filesystem::path(in).stem().string() : id;
    if (!scene.empty()) {
        std::string sceneText, error;
        if (!ReadInput(scene, "scene", SpreadsheetRowImport::MAX_INPUT_BYTES, sceneText, exitCode))
            return exitCode;
        nlohmann::json sceneJson;
        if (!ParseJson(sceneText, sceneJson, error)) {
            std::fprintf(stderr, "velmo import-rows: the scene '%s' does not read: %s\n", scene.c_str(),
                         error.c_str());
            return EXIT_CONTENT;
        }
        objects = SpreadsheetRowImport::SceneObjects(sceneJson);
        options.sceneObjects = &objects;
    }

    const SpreadsheetRowImport::Result result = SpreadsheetRowImport::Import(text, options);
    for (const auto& w : result.warnings)
        std::fprintf(stderr, "%s: warning: %s\n", in.c_str(), SpreadsheetRowImport::Describe(w).c_str());
    for (const auto& e : result.errors)
        std::fprintf(stderr, "%s: error: %s\n", in.c_str(), SpreadsheetRowImport::Describe(e).c_str());
    if (!result.Ok()) {
        std::fprintf(stderr, "velmo import-rows: %zu row%s cannot be imported; '%s' is left as it was\n",
                     result.errors.size(), result.errors.size() == 1 ? "" : "s", out.c_str());
        return EXIT_CONTENT;
    }
    std::string error;
    const std::string json =
        result.flowchart.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!AtomicFile::Write(out, json, error)) {
        std::fprintf(stderr, "velmo import-rows: cannot write '%s': %s\n", out.c_str(), error.c_str());
        return EXIT_USAGE;
    }
    std::printf("velmo import-rows: wrote %d block%s and %d command%s to %s\n", result.blocks,
                result.blocks == 1 ? "" : "s", result.commands, result.commands == 1 ? "" : "s", out.c_str());
    return EXIT_OK;
}

} // namespace velmo
