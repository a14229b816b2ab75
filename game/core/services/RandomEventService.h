#pragma once
#include <optional>
#include <utility>

namespace velmo {

class GameObject;

// The random scene events' runners.
class RandomEventService {
public:
    static constexpr const char* SERVICE_NAME = "random events";
    virtual ~RandomEventService() = default;

    // The runner's own min and max wait; none when the object has no runner.
    virtual std::optional<std::pair<float, float>> Range(GameObject& runner) const = 0;
    virtual void SetWait(GameObject& runner, float waitTimer) = 0;
};

} // namespace velmo
