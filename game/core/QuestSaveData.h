#pragma once
#include <string>

namespace velmo {

// One quest on the to-do or bucket list: 0 when new, 1 when done.
struct QuestSaveData {
    std::string key;
    float progress = 0;
    template <class V> void Fields(V& v) {
        v("key", key);
        v("progress", progress);
    }
};

} // namespace velmo
