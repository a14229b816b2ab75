// The slot file reader: whatever it accepts, the writer writes, and that reads back to the same text.
#include "fuzz/FuzzSupport.h"

#include "game/core/VelmoSaveManager.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    MirelSaveData record;
    std::string error;
    if (!VelmoSaveManager::ParseSlot(text, record, error)) {
        if (error.empty()) fuzz::Die("refused without a message");
        return 0;
    }
    const std::string written = VelmoSaveManager::SlotJson(record);
    MirelSaveData again;
    if (!VelmoSaveManager::ParseSlot(written, again, error))
        fuzz::Die("the writer's slot does not read", error);
    if (VelmoSaveManager::SlotJson(again) != written) fuzz::Die("writing the slot again changes it");
    return 0;
}
