#pragma once
#include "game/core/services/WeatherService.h"

namespace velmo {

// The weather without a weather manager: the level the story set in the global integer
// "general_weatherLevel" (0 without it), never shown, nothing to rebuild or play.
class GlobalWeather : public WeatherService {
public:
    static constexpr const char* LEVEL_VARIABLE = "general_weatherLevel";

    int Level() const override;
    bool Shown() const override { return false; }
    void Rebuild() override {}
    void SetActive(bool) override {}
    void PlayRainAmbience(float) override {}
};

} // namespace velmo
