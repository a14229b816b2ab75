#pragma once
#include "engine/flow/Command.h"
#include "engine/render/Material.h"

#include <memory>

namespace velmo {

// Gives the player's sprite another material.
class SetPlayerMaterial : public Command {
public:
    std::shared_ptr<Material> material;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("material", material);
    }
    std::string GetSummary() const override { return material ? material->Name() : std::string(); }

protected:
    void OnEnter() override;
};

} // namespace velmo
