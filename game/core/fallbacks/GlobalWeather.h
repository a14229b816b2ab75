#pragma once
#include "game/core/services/WeatherService.h"

namespace velmo {

// The weather without a weather manager: the level the story set in the global weather level, never
// shown, nothing to rebuild or play.
class GlobalWeather : public WeatherService {
public:
    int Level() const override;
    bool Shown() const override { return false; }
    void Rebuild() override {}
    void SetActive(bool) override {}
    void PlayRainAmbience(float) override {}
};

} // namespace velmo
