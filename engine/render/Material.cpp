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

std::array<float, 4> Material::GetVector(const std::string& name) const {
    std::array<float, 4> out{0, 0, 0, 0};
    auto it = vectors.find(name);
    if (it != vectors.end())
        for (size_t i = 0; i < it->second.size() && i < 4; ++i)
            out[i] = it->second[i];
    return out;
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    m->CopyIdentityFrom(*this);
    m->shader = shader;
    m->floats = floats;
    m->colors = colors;
    m->vectors = vectors;
    return m;
}

} // namespace velmo
