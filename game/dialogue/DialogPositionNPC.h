#pragma once
#include "game/dialogue/DialogPosition.h"

namespace velmo {

// An NPC's anchor, by default counted from the usual NPC head height.
class DialogPositionNPC : public DialogPosition {
public:
    static constexpr float DEFAULT_HEIGHT_NPC = 0.8f;
    bool relativeToDefaultHeightNPC = true;

    template <class V> void Fields(V& v) {
        DialogPosition::Fields(v);
        v("relativeToDefaultHeightNPC", relativeToDefaultHeightNPC);
    }

    Vec3 GetPosition(const SpriteRenderer* sr, bool worldPos) const override {
        Vec3 p = DialogPosition::GetPosition(sr, worldPos);
        if (relativeToDefaultHeightNPC) p.y += DEFAULT_HEIGHT_NPC;
        return p;
    }
};

} // namespace velmo
