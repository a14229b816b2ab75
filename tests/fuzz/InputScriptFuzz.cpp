// The --input script: every line either reads or is refused with a message naming it.
#include "fuzz/FuzzSupport.h"

#include "engine/platform/InputScript.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    InputScript script;
    std::string error;
    if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), error) && error.empty())
        fuzz::Die("refused without a message");
    for (int64_t frame = 0; frame < 4; ++frame)
        script.EventsFor(frame);
    return 0;
}
