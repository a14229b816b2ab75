#include "game/scenery/SinewaveMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

namespace velmo {

void SinewaveMove::Start() {
    initialPosition = transform().Position();
    // A whole-number start apart, so props of one room do not bob in step.
    time = static_cast<float>(Random::Range(0, 50));
}

void SinewaveMove::Step(float dt) {
    time += dt;
    const float y =
        initialPosition.y + waveRange * std::sin(time * speed * std::numbers::pi_v<float> / 180.0f);
    transform().SetPosition({initialPosition.x, y, initialPosition.z});
}

void SinewaveMove::Update() {
    Step(Time::deltaTime);
}

} // namespace velmo
