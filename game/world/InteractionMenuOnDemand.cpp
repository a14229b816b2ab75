#include "game/world/InteractionMenuOnDemand.h"

#include "game/world/InteractionMenu.h"

namespace velmo {

bool InteractionMenuOnDemand::IsOpen() const {
    InteractionMenu* m = InteractionMenu::Existing();
    return m && m->IsOpen();
}

void InteractionMenuOnDemand::Open(InteractableObject& obj, const std::vector<InteractionOptionType>& options,
                                   bool enableCancel, Vec3 position) {
    InteractionMenu* m = InteractionMenu::Instance();
    if (!m) return;
    m->SetPosition(position.x, position.y, position.z);
    m->Open(obj, options, enableCancel);
}

void InteractionMenuOnDemand::Close() {
    if (InteractionMenu* m = InteractionMenu::Existing()) m->Close();
}

} // namespace velmo
