#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "game/core/InteractionOptionType.h"
#include "game/core/services/PlayerService.h"
#include "game/world/AnimationStateZuzu.h"
#include "game/world/PlayerCollider.h"
#include "game/world/RunParticle.h"
#include "game/world/Surface.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

class AnimationEventZuzu;
class BoxCollider;
class CharacterInteract;
class InteractableObject;
class PlayerAutomatedController;
class RigidBody;
class SpriteRenderer;
class Transform;

// The one player character, kept across scene loads: reads the move and run inputs, runs the walk/run
// state machine on the side-scrolling line, moves its rigid body, plays the matching animator states,
// emits run particles and footsteps by ground surface, and switches between Zuzu and Zizo. Other
// subsystems reach it through Instance() and the operations below.
class PlayerController : public Component, public PlayerService {
public:
    enum class CharacterState { Idle = 0, Walk = 1, WalkTurn = 2, Run = 3, RunTurn = 4, Brake = 5 };
    enum class Direction { Left = 0, Right = 1 };

    // Animator state names the controller plays itself.
    struct AnimationName {
        static constexpr const char* IDLE = "idle";
        static constexpr const char* WALK = "walk";
        static constexpr const char* OPENBOOK = "openBook";
        static constexpr const char* CLOSEBOOK = "closeBook";
        static constexpr const char* RUN = "run";
        static constexpr const char* RUNTURN = "runTurn";
        static constexpr const char* BRAKE = "brake";
        static constexpr const char* WALKTURN = "walkTurn";
        static constexpr const char* OPENBOOK_ORRINDIVE = "openBookOrrindive";
        static constexpr std::array<const char*, 3> IDLE_VARIANTS = {"idleB", "idleC", "idleD"};
    };

    static constexpr float DOUBLE_TAP_WINDOW_TIMER = 0.16f;
    static constexpr float IDLE_TIME = 11;
    static constexpr float TIMER_TO_RUN_AGAIN_MAX = 0.18f;
    // A run shorter than this stops at once instead of braking.
    static constexpr float BRAKE_AFTER_RUN_TIME = 0.4f;
    static constexpr const char* MAGIC_BOOK_VARIABLE = "general_hasMagicRedBook";
    static constexpr const char* ZUZU_NAME = "Zuzu";
    static constexpr const char* ZIZO_NAME = "Zizo";

    float speedWalkZuzu = 1;
    float speedWalkZizo = 1.25f;
    float speedWalk = 1;
    float speedRunAcceleration = 40;
    float speedRunMax = 2.5f;
    float speedRunTurning = 0.4f;
    float currentSpeed = 0;
    bool enableMoveLeft = true;
    bool enableMoveRight = true;
    std::optional<Direction> currentDirectionKey;
    float doubleTapTimerLeft = 0;
    float doubleTapTimerRight = 0;
    bool doubleTapIsDown = false;
    bool readyToMove = false;
    float idleTimer = 0;
    int lastIdleVariantIndex = 0;
    float runTimer = 0;
    float timerToRunAgain = 0;
    std::shared_ptr<Material> mainMaterial;
    std::shared_ptr<AnimatorController> zizoAnimator;
    std::shared_ptr<AnimatorController> zuzuAnimator;
    bool isControllable = false;
    bool ableRun = true;
    Ref<PlayerCollider> colliderLeft;
    Ref<PlayerCollider> colliderRight;
    Ref<Animator> orrindiveFlower;
    bool avaibilityToInteract = true;
    float surfaceSoundParameter = 0;
    Surface::SurfaceType currentSurface = Surface::SurfaceType::Tile;
    RunParticle dustParticle;
    RunParticle waterParticle;
    std::string wandSwishSFX;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speedWalkZuzu", speedWalkZuzu);
        v("speedWalkZizo", speedWalkZizo);
        v("speedWalk", speedWalk);
        v("speedRunAcceleration", speedRunAcceleration);
        v("speedRunMax", speedRunMax);
        v("speedRunTurning", speedRunTurning);
        v("enableMoveLeft", enableMoveLeft);
        v("enableMoveRight", enableMoveRight);
        v("mainMaterial", mainMaterial);
        v("zizoAnimator", zizoAnimator);
        v("zuzuAnimator", zuzuAnimator);
        v("isControllable", isControllable);
        v("colliderLeft", colliderLeft);
        v("colliderRight", colliderRight);
        v("orrindiveFlower", orrindiveFlower);
        v("dustParticle", dustParticle);
        v("waterParticle", waterParticle);
        v("wandSwishSFX", wandSwishSFX);
    }

    static PlayerController* Instance() { return instance_.Get(); }

    // Control.
    void SetControllable(bool controllable, bool changeState = true) override;
    void toggleControllable() { SetControllable(!isControllable, true); }
    bool getControllable() const { return isControllable; }
    // Back to the state a scene change expects: both sides enabled, the normal material, no tweens on the
    // player, Zuzu.
    void ResetPlayer() override;
    void SetActive(bool active);

    CharacterState State() const { return state_; }
    Animator* Anim() const;
    float SpeedWalk() const { return speedWalk; }
    Direction CurrentDirection() const;
    bool IsReadyToInteract() const;
    void SetAvaibilityToInteract(bool available) { avaibilityToInteract = available; }
    CharacterInteract* GetCharacterInteract() const;
    PlayerAutomatedController* AutomatedController() const;
    SpriteRenderer* Renderer() const;

    void ChangeState(CharacterState state);
    // Plays the state on layer 0 from its start and shows its first pose in this frame.
    void SetAnimation(const std::string& state);
    void SetAnimation(AnimationStateZuzu state);
    // Not animated: mirrors at once. Animated: a turn when the direction differs (the clip flips at its end).
    void SetDirection(Direction direction, bool animated);
    void SetDirection(Transform& target, bool animated);
    void FlipDirection();
    bool CheckIfAbleToMoveInDirection(Direction direction) const;
    void SetEnableMoveLeftRight(bool left, bool right);
    void SetAnimationToZuzu();
    void SetAnimationToZizo();
    void SetMaterial(std::shared_ptr<Material> material);
    void OrrindiveFlowerBloom();
    void OrrindiveFlowerSetVisibility(bool visible);
    // The option wheel: faces the object and goes idle; opens the wheel at the player plus the offset.
    void SetFacingToInteractTo(InteractableObject& obj);
    void OpenInteractionMenu(InteractableObject& obj, const std::vector<InteractionOptionType>& options,
                             bool enableCancel, Vec2 offsetPosition, bool changeState);

    // Animation events of the player's clips.
    void SetReadyToMove() { readyToMove = true; }
    void SetNotReadyToMove() { readyToMove = false; }
    void EmitRunParticle();
    void EmitRunEndParticle();
    void stepSound();
    void FinishTurn();
    void CancelTurn() { ChangeState(CharacterState::Idle); }
    void BrakeEnd() { ChangeState(CharacterState::Idle); }
    void ResetIdleTimer(float value) { idleTimer = value; }
    void PlaySwishSFX();

    // The run input of this frame: running allowed and (run held, a double tap held, or the grace time).
    bool RunInput() const;
    // The particle set for the current ground and weather.
    const RunParticle& CurrentParticle() const;
    // Index into IDLE_VARIANTS picked for the next idle variant (it is also remembered).
    int PickIdleVariant();

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    // The player as the rest of the game reaches it.
    GameObject* Object() override { return gameObject(); }
    bool Controllable() const override { return isControllable; }
    bool WalkedByScript() const override { return Automated(); }
    bool FacingLeft() const override;
    void SetFacingLeft(bool left) override;
    void SetVisible(bool visible) override;
    void SetColliderEnabled(bool enabled) override;
    void ClearInteraction() override;
    void PlaceAt(Vec3 position, bool facingLeft) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ReadKeys(float dt);
    void RunState(float dt);
    void ApplyVelocity(float dt);
    // Limits this physics step's motion so the player's box does not enter an obstacle its probe touches.
    void KeepOutOfObstacles(float dt);
    void PlayIdleVariant();
    bool AheadKey() const { return currentDirectionKey && *currentDirectionKey == CurrentDirection(); }
    bool BackKey() const { return currentDirectionKey && *currentDirectionKey != CurrentDirection(); }
    bool Free() const { return CheckIfAbleToMoveInDirection(CurrentDirection()); }
    bool Automated() const;
    bool InteractionMenuOpen() const;
    bool InTurn() const { return state_ == CharacterState::WalkTurn || state_ == CharacterState::RunTurn; }
    void OnAnimationEnd(const std::string& animatorState);

    static inline Ref<PlayerController> instance_;
    CharacterState state_ = CharacterState::Idle;
    Ref<BoxCollider> boxCollider_;
    Ref<SpriteRenderer> sr_;
    Ref<RigidBody> rb_;
    Ref<Animator> anim_;
    Ref<CharacterInteract> charInteract_;
    Ref<PlayerAutomatedController> automatedController_;
    Ref<AnimationEventZuzu> animationEvent_;
    int endListener_ = 0;
    bool duplicate_ = false;
};

template <> struct EnumInfo<PlayerController::CharacterState> {
    using S = PlayerController::CharacterState;
    static constexpr std::pair<S, const char*> values[] = {
        {S::Idle, "Idle"}, {S::Walk, "Walk"},       {S::WalkTurn, "WalkTurn"},
        {S::Run, "Run"},   {S::RunTurn, "RunTurn"}, {S::Brake, "Brake"},
    };
};

template <> struct EnumInfo<PlayerController::Direction> {
    using D = PlayerController::Direction;
    static constexpr std::pair<D, const char*> values[] = {{D::Left, "Left"}, {D::Right, "Right"}};
};

} // namespace velmo
