#pragma once
#include "engine/core/ContentError.h"

#include <nlohmann/json.hpp>

#include <string>

namespace velmo {

class Block;
class Flowchart;

// Handed to a command or event handler once every block of its flowchart has been read, to check what
// its fields name (blocks, operator and value kinds). Scene references are not resolved yet.
struct CommandLoadContext {
    Flowchart& flowchart;
    Block& block;
    // The command's own JSON object, to tell an absent field from a default one.
    const nlohmann::json& content;
    // "file '...': object '...': component 'Flowchart': block 'B': command 3 'Call' (item 7)"
    std::string where;

    [[noreturn]] void Fail(const std::string& what) const { throw ContentError(where + ": " + what); }
    bool Has(const char* field) const { return content.contains(field); }
};

} // namespace velmo
