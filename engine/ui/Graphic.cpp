#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

RectTransform& Graphic::Rect() const {
    return RectTransform::Of(*gameObject());
}

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    for (GameObject* g = gameObject(); g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->Enabled()) found = c;
    return found;
}

bool Graphic::Raycast(Vec2 local) const {
    return Rect().Rect().Contains(local);
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material& Graphic::GetMaterial() {
    if (!ownMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *material_;
}

void Graphic::SetLayoutDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void Graphic::Awake() {
    RectTransform::Of(*gameObject());
}

void Graphic::OnEnable() {
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

} // namespace velmo
