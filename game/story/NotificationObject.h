#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace velmo {

// One queued toast: its icon, its text already in the language it was queued in, and its sound (empty for a
// silent toast).
struct NotificationObject {
    std::shared_ptr<Sprite> icon;
    std::string label;
    std::string tonvekSfx;
};

} // namespace velmo
