#pragma once
#include "game/world/services/DialogAnchorService.h"

namespace velmo {

// An object's balloon anchor from its DialogPosition and its animator.
class DialogPositionAnchors : public DialogAnchorService {
public:
    bool AnchorPoint(GameObject& object, bool worldPos, Vec3& out) override;
};

} // namespace velmo
