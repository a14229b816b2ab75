#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace velmo {

void Drawable::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material& Drawable::GetMaterial() {
    if (!ownMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *material_;
}

void Drawable::OnEnable() {
    if (Renderer* r = Renderer::Get()) r->Add(this);
}

void Drawable::OnDisable() {
    if (Renderer* r = Renderer::Get()) r->Remove(this);
}

} // namespace velmo
