#pragma once
#include <nlohmann/json.hpp>

namespace velmo {

class Flowchart;
struct FieldSite;

// Reads a flowchart's variables and blocks from content into their run-time form: creates the typed
// commands and handlers, checks every name, kind and item id, and links the If / ElseIf / Else / End
// branches, so that running a block never looks at JSON again.
class FlowchartCompiler {
public:
    static void ReadVariables(Flowchart& fc, const nlohmann::json& j, const FieldSite& s);
    static void ReadBlocks(Flowchart& fc, const nlohmann::json& j, const FieldSite& s);
};

} // namespace velmo
