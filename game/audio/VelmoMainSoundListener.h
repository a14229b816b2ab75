#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmo {

// Places where spatial sounds are heard from: on the object it is told to follow, else on the player while
// the player is near the camera, else gliding toward the camera. Kept across scene loads; the first wins.
class VelmoMainSoundListener : public Component {
public:
    // The player counts as near the camera below this horizontal distance.
    static constexpr float PLAYER_CAMERA_RANGE = 4.23f;
    // Share of the remaining distance to the camera covered each frame without a target.
    static constexpr float GLIDE = 0.3f;

    Ref<GameObject> objectToFollow;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("objectToFollow", objectToFollow);
    }

    static VelmoMainSoundListener* Instance();
    void SetToFollowObject(GameObject* target) { objectToFollow = target; }
    // Only when it is the one followed: characters that set themselves clear themselves when disabled.
    void SetToNotFollowObject(GameObject* target);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace velmo
