#include "game/scenery/ParallaxLayers.h"

#include "game/scenery/Parallax.h"

namespace velmo {

void ParallaxLayers::MoveAllImmediately() {
    Parallax::MoveAllParallaxImmediately();
}

} // namespace velmo
