#pragma once
#include <string>

namespace velmo {

class GameObject;

// The dive into a person's inner world.
class DiveService {
public:
    static constexpr const char* SERVICE_NAME = "dive";
    virtual ~DiveService() = default;

    // One frame after a load that entered or left a dive scene.
    virtual void SceneEntered() = 0;
    virtual void SceneExited() = 0;
    virtual void StartOrrindive(GameObject* npc, const std::string& targetScene, bool isZizoTitan) = 0;
};

} // namespace velmo
