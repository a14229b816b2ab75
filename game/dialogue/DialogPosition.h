#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace velmo {

class Animator;
class SpriteRenderer;

// Where over a character its speech balloon (and choice box, hints) belongs: an offset from the object,
// mirrored with the sprite.
class DialogPosition : public Component {
public:
    Vec2 customPos;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("customPos", customPos);
    }

    virtual Vec3 GetPosition(const SpriteRenderer* sr, bool worldPos) const;
    // The point for the animator's current clip: a SubDialogPosition listing that clip answers first.
    Vec3 GetPosition(const Animator* animator, bool worldPos) const;

    // The anchor point of an object: its DialogPosition for its own animator, else its position.
    static Vec3 AnchorOf(GameObject& go);

protected:
    Vec3 Offset(Vec2 offset, const SpriteRenderer* sr, bool worldPos) const;
};

} // namespace velmo
