#include "game/core/NavigatorTarget.h"

namespace velmo {

void NavigatorTarget::Awake() {
    if (navigatorPosition.empty()) navigatorPosition.push_back(Vec2{0, 0});
}

} // namespace velmo
