#include "engine/render/CameraFilter.h"

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/PostEffectStage.h"

namespace velmo {

void CameraFilter::CheckFields(const std::string& where) const {
    if (!FrameShaders::Knows(shader))
        throw ContentError(where + ": field 'shader': unknown screen shader '" + shader + "'");
}

Material& CameraFilter::GetMaterial() {
    if (!material_) {
        material_ = std::make_shared<Material>();
        material_->shader = shader;
        material_->floats = floats;
        material_->colors = colors;
        material_->vectors = vectors;
    }
    return *material_;
}

void CameraFilter::OnEnable() {
    GetMaterial().shader = shader;
    if (PostEffectStage* stage = PostEffectStage::Get())
        entry_ = stage->Add(camera ? camera.Get() : gameObject()->GetComponent<Camera>(), material_, order);
}

void CameraFilter::OnDisable() {
    if (PostEffectStage* stage = PostEffectStage::Get(); stage && entry_) stage->Remove(entry_);
    entry_ = 0;
}

void CameraFilter::LateUpdate() {
    // Moving filters (the glitch) animate in unscaled time, so they go on while the game is paused.
    Material& m = GetMaterial();
    m.shader = shader;
    m.SetFloat("_Time", static_cast<float>(Time::unscaledTime));
}

} // namespace velmo
