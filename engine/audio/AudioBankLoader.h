#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace velmo {

// Requests banks by name when its object first becomes active; they load over the next frames.
class AudioBankLoader : public Component {
public:
    std::vector<std::string> banks;
    bool loadSampleData = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("banks", banks);
        v("loadSampleData", loadSampleData);
    }

protected:
    void Awake() override;
};

} // namespace velmo
