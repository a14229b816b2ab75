#include "engine/render/Material.h"

namespace velmo {

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    m->CopyIdentityFrom(*this);
    m->shader = shader;
    m->floats = floats;
    m->colors = colors;
    return m;
}

} // namespace velmo
