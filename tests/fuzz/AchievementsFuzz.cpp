// The local game services' file of earned ids: all or nothing, and what is accepted writes and reads back
// the same.
#include "fuzz/FuzzSupport.h"

#include "engine/platform/LocalGameServices.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> ids = {"kept"};
    std::string error;
    if (!LocalGameServices::FromText(text, ids, error)) {
        if (error.empty()) fuzz::Die("refused without a message");
        if (ids != std::vector<std::string>{"kept"}) fuzz::Die("a refused text changed the list");
        return 0;
    }
    if (ids.size() > LocalGameServices::MAX_IDS) fuzz::Die("more ids than the limit");
    std::vector<std::string> again;
    if (!LocalGameServices::FromText(LocalGameServices::ToText(ids), again, error))
        fuzz::Die("the written list does not read", error);
    if (again != ids) fuzz::Die("reading the written list changes it");
    return 0;
}
