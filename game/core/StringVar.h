#pragma once
#include <string>

namespace velmo {

struct StringVar {
    std::string key;
    std::string value;
    template <class V> void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

} // namespace velmo
