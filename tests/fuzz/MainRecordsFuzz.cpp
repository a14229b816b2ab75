// The main file onto the game's records, with the game's own limits: whatever reads, writes, and what is
// written reads back to the same bytes.
#include "fuzz/FuzzSupport.h"

#include "game/core/VelmoSaveDataFormat.h"

#include <span>

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    VelmoSaveData record;
    std::string error;
    std::vector<std::string> warnings;
    if (!VelmoSaveDataFormat::Decode(std::span(data, size), record, error, &warnings)) {
        if (error.empty()) fuzz::Die("refused without a message");
        return 0;
    }
    std::vector<uint8_t> written, again;
    if (!VelmoSaveDataFormat::Encode(record, written, error))
        fuzz::Die("an accepted record does not write", error);
    VelmoSaveData reread;
    if (!VelmoSaveDataFormat::Decode(written, reread, error))
        fuzz::Die("the writer's file does not read", error);
    if (!VelmoSaveDataFormat::Encode(reread, again, error) || again != written)
        fuzz::Die("writing the record again changes it", error);
    return 0;
}
