#pragma once
#include "engine/flow/EventHandler.h"

#include <string>
#include <vector>

namespace velmo {

// Starts its block in the frame after a save point of one of its keys was restored.
class SavePointLoaded : public EventHandler {
public:
    std::vector<std::string> savePointKeys;

    template <class V> void Fields(V& v) {
        EventHandler::Fields(v);
        v("savePointKeys", savePointKeys);
    }

    // Every handler of the active flowcharts that lists the key runs its block.
    static void NotifyEventHandlers(const std::string& key);
};

} // namespace velmo
