#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// A full-screen filter on a camera (a sepia tone, a glitch): while enabled, the post-effect stage runs its
// shader on that camera's image: `camera`, else the camera on its own object, else the whole frame. The
// parameters are its material's, by name; content gives them as "floats", "colors" and "vectors".
class CameraFilter : public Component {
public:
    std::string shader;
    Ref<Camera> camera;
    int order = 0;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::vector<float>> vectors;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("shader", shader);
        v("camera", camera);
        v("order", order);
        v("floats", floats);
        v("colors", colors);
        v("vectors", vectors);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    // The parameters the stage reads; change them at any time.
    Material& GetMaterial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void CheckFields(const std::string& where) const;
    std::shared_ptr<Material> material_;
    int entry_ = 0;
};

} // namespace velmo
