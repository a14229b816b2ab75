#include "game/dialogue/SubDialogPosition.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cctype>

namespace velmo {

Vec3 SubDialogPosition::GetPosition(const SpriteRenderer* sr, bool worldPos) const {
    Vec2 o = position;
    if (sr && sr->flipX) o.x = -o.x;
    if (!worldPos) return Vec3(o.x, o.y, 0);
    Vec3 p = gameObject()->transform.Position();
    return Vec3(p.x + o.x, p.y + o.y, p.z);
}

bool SubDialogPosition::ContainAnimation(const std::string& name) const {
    auto same = [&](const std::string& a) {
        return a.size() == name.size() && std::equal(a.begin(), a.end(), name.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    return std::any_of(animations.begin(), animations.end(), same);
}

} // namespace velmo
