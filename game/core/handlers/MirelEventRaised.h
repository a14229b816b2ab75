#pragma once
#include "engine/flow/TypedEventHandler.h"
#include "game/core/MirelEventAsset.h"

#include <memory>
#include <string>

namespace velmo {

struct MirelEventRaisedEvent {
    MirelEventAsset* eventAsset = nullptr;
};

// Starts its block when its event asset is raised, in whatever scene it is raised from.
class MirelEventRaised : public TypedEventHandler<MirelEventRaisedEvent> {
public:
    using Event = MirelEventRaisedEvent;

    std::shared_ptr<MirelEventAsset> target;

    template <class V> void Fields(V& v) {
        EventHandler::Fields(v);
        v("target", target);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEvent(const Event& event) override;
};

} // namespace velmo
