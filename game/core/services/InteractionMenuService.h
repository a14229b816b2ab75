#pragma once
#include "engine/core/Vec3.h"
#include "game/core/InteractionOptionType.h"

#include <vector>

namespace velmo {

class InteractableObject;

// The option wheel.
class InteractionMenuService {
public:
    static constexpr const char* SERVICE_NAME = "interaction wheel";
    virtual ~InteractionMenuService() = default;

    virtual bool IsOpen() const = 0;
    virtual void Open(InteractableObject& obj, const std::vector<InteractionOptionType>& options,
                      bool enableCancel, Vec3 position) = 0;
    virtual void Close() = 0;
};

} // namespace velmo
