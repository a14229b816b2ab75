#pragma once
#include "game/core/services/ParallaxService.h"

namespace velmo {

// The parallax as the camera and the scene pipeline reach it: the layers of the loaded scenes.
class ParallaxLayers : public ParallaxService {
public:
    void MoveAllImmediately() override;
};

} // namespace velmo
