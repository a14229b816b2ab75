#pragma once
#include "engine/core/Vec3.h"

namespace velmo {

class GameObject;

// Where an object's speech balloon stands, for the interaction hint; the dialogue implements it.
class DialogAnchorService {
public:
    static constexpr const char* SERVICE_NAME = "dialogue anchor";
    virtual ~DialogAnchorService() = default;

    // The anchor of the object's animator, world or local; false when it has none.
    virtual bool AnchorPoint(GameObject& object, bool worldPos, Vec3& out) = 0;
};

} // namespace velmo
