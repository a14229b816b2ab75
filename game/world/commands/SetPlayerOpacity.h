#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Sets the alpha of the player's sprite and of every sprite below the player object, colours kept.
class SetPlayerOpacity : public Command {
public:
    float opacity = 1;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("opacity", opacity);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
