/*
 * Declares a flow command that pairs a drawable with a shared material: Fields exposes both to the
 * visitor, OnEnter applies them and GetSummary describes them.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

#include <memory>

namespace velmo {

// Gives a renderer of the scene another material.
class ChangeRendererMaterial : public Command {
public:
    Ref<Drawable> renderer;
    std::shared_ptr<Material> material;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("renderer", renderer);
        v("material", material);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
