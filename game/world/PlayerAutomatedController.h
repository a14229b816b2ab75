#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace velmo {

class Animator;
class InteractableObject;
class PlayerController;
class Transform;

// Walks the player by script. Disabled except while a walk runs; its enabled flag is the signal other
// subsystems read: the player ignores input, the touch overlay hides the move buttons, the book menu stays
// shut and the dialogue writer is paused (held in this component's name, so other pauses are left alone).
class PlayerAutomatedController : public Component {
public:
    enum class SetFacing { Left = 0, Right = 1, SameAsPrevious = 2 };

    static constexpr float TURNINGTIME = 0.35f;
    static constexpr float PLAYER_DESTINATION_MARGIN_TO_WALK = 0.05f;

    template <class V> void Fields(V& v) { Component::Fields(v); }

    // Called by the player at creation: remembers it and disables this component.
    void Init(PlayerController* player);
    // Ends the walk in progress (its tween killed, its completion run, so whoever waits for it goes on) and
    // starts a new one towards xPos.
    void MovePlayerTo(float xPos, SetFacing setFacing, std::function<void()> completeAction = {});
    // Walks to the object's interact point; with changeDirectionToObject the player ends facing it. On an
    // inactive player only the completion runs.
    void MovePlayerToInteractTo(InteractableObject& obj, bool changeDirectionToObject,
                                std::function<void()> completeAction = {});
    // Stops the walk in progress: input, the move buttons and the writer come back at once and the walk's
    // completion runs.
    void StopLastCoroutine();
    // An animated turn of the player towards the center.
    void playerFaceCenterOfInteraction(Transform& center);
    void endTurning() {}

    bool IsWalking() const { return walking_; }

protected:
    void OnDisable() override;

private:
    Routine Walk(float xPos, SetFacing setFacing);
    // Leaves the walking state (routine stopped unless it is the one ending, tween killed, writer
    // released, component disabled) and hands back the walk's completion for the caller to run.
    std::function<void()> EndWalk(bool fromRoutine);

    Ref<PlayerController> player_;
    Ref<Animator> playerAnim_;
    RoutineHandle lastCoroutine_;
    Tween tween_;
    std::function<void()> completeAction_;
    bool walking_ = false;
};

template <> struct EnumInfo<PlayerAutomatedController::SetFacing> {
    using F = PlayerAutomatedController::SetFacing;
    static constexpr std::pair<F, const char*> values[] = {
        {F::Left, "Left"}, {F::Right, "Right"}, {F::SameAsPrevious, "SameAsPrevious"}};
};

} // namespace velmo
