#pragma once
#include "engine/flow/Command.h"
#include "game/core/MirelEventAsset.h"

#include <memory>

namespace velmo {

// Raises its event asset and goes on at once.
class RaiseEvent : public Command {
public:
    std::shared_ptr<MirelEventAsset> target;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("target", target);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
