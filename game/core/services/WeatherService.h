#pragma once

namespace velmo {

// The room's weather: the one answer footsteps, particles and the scene pipeline read.
class WeatherService {
public:
    static constexpr const char* SERVICE_NAME = "weather";
    virtual ~WeatherService() = default;

    // 0 sunny, 1 rain, 2 heavy rain, 3 cloudy, 4 cloudy without thunder.
    virtual int Level() const = 0;
    // Whether the room shows its weather.
    virtual bool Shown() const = 0;
    virtual void Rebuild() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void PlayRainAmbience(float volume) = 0;
};

} // namespace velmo
