#pragma once
#include "game/core/services/InteractionMenuService.h"

namespace velmo {

// The wheel's service for the whole run: opening makes the wheel from its resource when none exists yet;
// the questions and closing never make one.
class InteractionMenuOnDemand : public InteractionMenuService {
public:
    bool IsOpen() const override;
    void Open(InteractableObject& obj, const std::vector<InteractionOptionType>& options, bool enableCancel,
              Vec3 position) override;
    void Close() override;
};

} // namespace velmo
