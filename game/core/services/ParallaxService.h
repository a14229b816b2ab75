#pragma once

namespace velmo {

class ParallaxService {
public:
    static constexpr const char* SERVICE_NAME = "parallax";
    virtual ~ParallaxService() = default;

    // Every layer to where the camera now is, without easing (the camera jumped).
    virtual void MoveAllImmediately() = 0;
};

} // namespace velmo
