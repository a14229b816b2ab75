#include "engine/core/Time.h"

namespace velmo {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
float Time::fixedDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.0f / 3.0f;
double Time::time = 0;
double Time::unscaledTime = 0;
int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    time = unscaledTime = 0;
    frameCount = 0;
    inFixedStep = false;
}

} // namespace velmo
