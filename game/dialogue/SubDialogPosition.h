#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <string>
#include <vector>

namespace velmo {

class SpriteRenderer;

// An anchor used while one of the listed animation clips plays (a character sitting talks lower).
class SubDialogPosition : public Component {
public:
    std::vector<std::string> animations;
    Vec2 position;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("animations", animations);
        v("position", position);
    }

    virtual Vec3 GetPosition(const SpriteRenderer* sr, bool worldPos) const;
    bool ContainAnimation(const std::string& name) const;
};

} // namespace velmo
