#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace velmo {

// The boot scene's loader: the three audio banks with their sample data, then the start-up scene.
class VELMOTonvekBundleLoader : public Component {
public:
    static constexpr const char* INITIALIZER_SCENE_PATH = "_VELMO/Scene/Initializer";

    std::string masterbank;
    std::string assetsbank;
    std::string stringsbank;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("masterbank", masterbank);
        v("assetsbank", assetsbank);
        v("stringsbank", stringsbank);
    }

    static VELMOTonvekBundleLoader* Instance() { return instance_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine YieldInit();
    static inline Ref<VELMOTonvekBundleLoader> instance_;
};

} // namespace velmo
