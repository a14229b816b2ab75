#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Shows or hides the camera's rift sense (the spell effect held on, with the glitch) from a story, as the
// rift finding does from code. The block goes on at once.
class SetRiftDetectedEffect : public Command {
public:
    bool visible = true;
    bool transition = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("visible", visible);
        v("transition", transition);
    }
    std::string GetSummary() const override { return visible ? "Show" : "Hide"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
