#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/dialogue/DialogBox.h"

namespace velmo {

// Hides a speech balloon (empty: the main one) and goes on at once.
class HideDialog : public Command {
public:
    Ref<DialogBox> dialogBox;
    bool forceHideImmediately = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("dialogBox", dialogBox);
        v("forceHideImmediately", forceHideImmediately);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
