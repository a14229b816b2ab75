#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/NPCOrrindiveFlowerController.h"

#include <string>
#include <vector>

namespace velmo {

// A person of the town who stands, or walks back and forth between patrol points (x), resting at each,
// and may carry the dive-flower marker. Pausing (the option wheel talks to it) freezes it in its rest pose.
class NPCController : public Component {
public:
    float speed = 0.5f;
    float waitDelay = 0.5f;
    std::vector<float> patrollingPos{0};
    bool patrolingPosIsRelative = false;
    bool isPatrolling = false;
    std::string move = "walk";
    std::string wait = "idle";
    NPCOrrindiveFlowerController orrindiveFlower;

    // The NPC on a referenced object; null when the reference is empty or the object has none.
    static NPCController* Of(const Ref<GameObject>& npc);

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speed", speed);
        v("waitDelay", waitDelay);
        v("patrollingPos", patrollingPos);
        v("patrolingPosIsRelative", patrolingPosIsRelative);
        v("isPatrolling", isPatrolling);
        v("move", move);
        v("wait", wait);
        v("orrindiveFlower", orrindiveFlower);
    }

    // Copies the points; relative ones become absolute from the NPC's x now, once. Starts at the first.
    void SetPatrollingPosition(const std::vector<float>& positions, bool relative);
    void SetPatrolling(bool patrolling);
    // Disabled while paused; the rest pose shows.
    void SetPaused(bool paused);
    void SetFlowerPosition(Vec3 local) { orrindiveFlower.SetPosition(local); }
    // Faces the current point and takes the matching speed.
    void UpdateDirection();
    void StartWait();
    void EndWait();
    // On to the next point, wrapping after the last.
    void UpdateTarget();

    int CurrentTarget() const { return currentTarget_; }
    bool IsWaiting() const { return isWait_; }
    float TrueSpeed() const { return trueSpeed_; }
    bool IsFacingLeft() const { return isFacingLeft_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Play(const std::string& state);
    void Face(bool left);
    bool HasPoint() const {
        return currentTarget_ >= 0 && currentTarget_ < static_cast<int>(patrollingPos.size());
    }

    Ref<SpriteRenderer> sr_;
    Ref<Animator> anim_;
    float trueSpeed_ = 0;
    float waitTimer_ = 0;
    int currentTarget_ = 0;
    bool isWait_ = false;
    bool isFacingLeft_ = false;
};

} // namespace velmo
