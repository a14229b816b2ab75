#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Unlocks a fairy-tale page with its toast; a page already unlocked changes nothing.
class AddFairyTale : public Command {
public:
    int storyIndex = 0;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("storyIndex", storyIndex);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
