#pragma once
#include "engine/render/Sprite.h"
#include "game/core/InteractionOptionType.h"

#include <memory>
#include <string>

namespace velmo {

// One entry of the wheel: its kind, its name (the kind's name, or the item's key) and its icon.
struct InteractionOption {
    InteractionOptionType type = InteractionOptionType::None;
    std::string name;
    std::shared_ptr<Sprite> icon;
};

} // namespace velmo
