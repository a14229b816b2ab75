#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The author's import of a dialogue spreadsheet (saved as comma-separated text) into a flowchart: each
// row's first cell is its command key, the cells after it are the row's columns 0, 1, ... A "Block" row
// starts a block named in column 0; "Say", "Expression" and "Comment" rows become the say, emote and
// comment commands, filled by the commands' own row conversion. Rows that no command takes (the
// follower's and navigator's say lines, unknown keys) are import errors naming the row, never a crash.
// The input is untrusted: sizes are bounded and every fault is reported.
class SpreadsheetRowImport {
public:
    static constexpr size_t MAX_INPUT_BYTES = 16 * 1024 * 1024;

    // A fault or a note about one row (row 0: the file as a whole). Rows count from 1, as a spreadsheet
    // shows them.
    struct Problem {
        int row = 0;
        std::string message;
    };
    struct Options {
        std::string localizationId;
        // Object name -> path of the scene the flowchart is for; null: speakers are named as they stand
        // and found when that scene loads.
        const std::map<std::string, std::string>* sceneObjects = nullptr;
    };
    struct Result {
        nlohmann::json flowchart; // one Flowchart component, as a scene object's components hold it
        std::vector<Problem> errors;
        std::vector<Problem> warnings;
        int blocks = 0;
        int commands = 0;
        bool Ok() const { return errors.empty(); }
    };

    static Result Import(std::string_view text, const Options& options);
    // Every object of a scene file by name (the first of a name wins), with its path.
    static std::map<std::string, std::string> SceneObjects(const nlohmann::json& scene);
    // "row 7: ..." or the message alone for the file.
    static std::string Describe(const Problem& p);
};

} // namespace velmo
