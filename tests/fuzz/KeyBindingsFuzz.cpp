// The key-binding text of the main file: all or nothing, and what is accepted writes and reads back the same.
#include "fuzz/FuzzSupport.h"

#include "game/controls/PlayerKeybinding.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto set = PlayerKeybinding::CreateWithDefaultBindings(0.5f);
    const std::string defaults = set->Save();
    std::string error;
    if (!set->Load(text, error)) {
        if (error.empty()) fuzz::Die("refused without a message");
        if (set->Save() != defaults) fuzz::Die("a refused text changed the bindings");
        return 0;
    }
    const std::string written = set->Save();
    auto fresh = PlayerKeybinding::CreateWithDefaultBindings(0.5f);
    if (!fresh->Load(written, error)) fuzz::Die("the written bindings do not read", error);
    if (fresh->Save() != written) fuzz::Die("reading the written bindings changes them");
    return 0;
}
