#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmo {

class SayDialog;

// Line advance for one say dialog: Confirm going down or SkipDialog held raises a next-line request for a
// line that may be skipped. Nothing is read while the pause menu or the debug panel is open, or without an
// event system.
class DialogInput : public Component {
public:
    Ref<SayDialog> sayDialog; // empty: the say dialog on this object

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("sayDialog", sayDialog);
    }

    struct Gate {
        bool hasEventSystem = true;
        bool pauseMenuOpen = false;
        bool debugPanelActive = false;
        bool writing = false;
        bool canBeSkipped = false;
        bool confirmDown = false;
        bool skipHeld = false;
    };
    // Whether this frame raises a next-line request.
    static bool WantsNextLine(const Gate& g);

protected:
    void Update() override;
};

} // namespace velmo
