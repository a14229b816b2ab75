#include "game/dialogue/SubDialogPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringUtil.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace velmo {

Vec3 SubDialogPosition::GetPosition(const SpriteRenderer* sr, bool worldPos) const {
    Vec2 o = position;
    if (sr && sr->flipX) o.x = -o.x;
    if (!worldPos) return Vec3(o.x, o.y, 0);
    Vec3 p = gameObject()->transform.Position();
    return Vec3(p.x + o.x, p.y + o.y, p.z);
}

bool SubDialogPosition::ContainAnimation(const std::string& name) const {
    return std::any_of(animations.begin(), animations.end(),
                       [&](const std::string& a) { return StringUtil::EqualsIgnoreCase(a, name); });
}

} // namespace velmo
