#pragma once

namespace velmo {

// Full-screen post-effects that scene changes and the camera switch.
class EffectsService {
public:
    static constexpr const char* SERVICE_NAME = "effects";
    virtual ~EffectsService() = default;

    virtual void HideRiftDetectedEffect() = 0;
    virtual void SetSepiaFilter(bool enabled) = 0;
};

} // namespace velmo
