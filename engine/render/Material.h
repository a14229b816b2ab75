#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Color.h"

#include <map>
#include <memory>
#include <string>

namespace velmo {

// Named float and colour parameters for a renderer, read by the effect passes: {"type": "Material",
// "shader": "Grayscale", "floats": {"_GrayscaleValue": 0}, "colors": {"_Color": "#FFFFFF"}}. The shader
// is a name the passes recognise; the engine draws every sprite the same way whatever it says.
class Material : public Asset {
public:
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("shader", shader);
        v("floats", floats);
        v("colors", colors);
    }

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    Color GetColor(const std::string& name, Color fallback = {}) const;
    bool HasColor(const std::string& name) const { return colors.count(name) > 0; }

    // A private copy with the same name and parameters.
    std::shared_ptr<Material> Clone() const;
};

} // namespace velmo
