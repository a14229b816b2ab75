#pragma once
#include "engine/core/Component.h"
#include "game/dialogue/VelmoCharacterName.h"

#include <memory>

namespace velmo {

// Names the character this object is.
class VelmoCharacter : public Component {
public:
    std::shared_ptr<VelmoCharacterName> characterName;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("characterName", characterName);
    }
};

} // namespace velmo
