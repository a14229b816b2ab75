#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Color.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// Named float, colour and vector parameters for a renderer or a post-effect: {"type": "Material",
// "shader": "Grayscale", "floats": {"_GrayscaleValue": 0}, "colors": {"_Color": "#FFFFFF"},
// "vectors": {"u_redOffset": [0.01, 0, 0, 0]}}. The shader names one of the sprite shaders
// (SpriteShading) or frame shaders (FrameShaders); a sprite whose shader is neither is drawn plainly.
class Material : public Asset {
public:
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::vector<float>> vectors; // up to 4 components, the rest read as 0

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("shader", shader);
        v("floats", floats);
        v("colors", colors);
        v("vectors", vectors);
    }

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    Color GetColor(const std::string& name, Color fallback = {}) const;
    bool HasColor(const std::string& name) const { return colors.count(name) > 0; }
    void SetVector(const std::string& name, std::array<float, 4> value) {
        vectors[name] = {value[0], value[1], value[2], value[3]};
    }
    std::array<float, 4> GetVector(const std::string& name) const;

    // A private copy with the same name and parameters.
    std::shared_ptr<Material> Clone() const;
};

} // namespace velmo
