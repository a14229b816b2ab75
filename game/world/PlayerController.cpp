#include "game/world/PlayerController.h"

#include "engine/core/Engine.h"
#include "engine/core/KeptSingleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/controls/InputManager.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/PlayerSprites.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/InteractionMenuService.h"
#include "game/core/services/WeatherService.h"
#include "game/world/AnimationEventZuzu.h"
#include "game/world/CharacterInteract.h"
#include "game/world/InteractableObject.h"
#include "game/world/InteractionBalloon.h"
#include "game/world/PlayerAutomatedController.h"
#include "game/world/PlayerCollider.h"

#include <algorithm>
#include <cmath>

namespace velmo {

void PlayerController::Awake() {
    if (!KeptSingleton<PlayerController>::Claim(this, SingletonPolicy::FirstWins)) {
        duplicate_ = true;
        return;
    }
    instance_ = this;
    GameObject* go = gameObject();
    boxCollider_ = go->GetComponent<BoxCollider>();
    rb_ = go->GetComponent<RigidBody>();
    anim_ = go->GetComponent<Animator>();
    charInteract_ = go->GetComponent<CharacterInteract>();
    if (!charInteract_) charInteract_ = go->AddComponent<CharacterInteract>();
    sr_ = go->GetComponent<SpriteRenderer>();
    if (!mainMaterial && sr_) mainMaterial = sr_->SharedMaterial();
    animationEvent_ = go->GetComponent<AnimationEventZuzu>();
    if (!animationEvent_) animationEvent_ = go->AddComponent<AnimationEventZuzu>();
    Ref<PlayerController> self(this);
    animationEvent_->setReadyToMoveAction = [self] {
        if (PlayerController* p = self.Get()) p->SetReadyToMove();
    };
    animationEvent_->emitRunParticleAction = [self] {
        if (PlayerController* p = self.Get()) p->EmitRunParticle();
    };
    automatedController_ = go->GetComponent<PlayerAutomatedController>();
    if (!automatedController_) automatedController_ = go->AddComponent<PlayerAutomatedController>();
    automatedController_->Init(this);
    if (!rb_) Log::Warning("Player '{}' has no RigidBody: it cannot move", go->name);
    if (!anim_) Log::Warning("Player '{}' has no Animator", go->name);
    if (Animator* a = anim_.Get()) {
        if (!zuzuAnimator) zuzuAnimator = a->controller;
        endListener_ = a->AddEndListener([self](Animator&, const std::string& state) {
            if (PlayerController* p = self.Get()) p->OnAnimationEnd(state);
        });
    }
    RegisterService<PlayerService>(*this);
}

void PlayerController::OnDestroy() {
    if (duplicate_) return;
    if (Animator* a = anim_.Get()) a->RemoveEndListener(endListener_);
    if (instance_.Get() == this) {
        instance_.Reset();
        UnregisterService<PlayerService>(*this);
    }
    KeptSingleton<PlayerController>::Release(this);
}

Animator* PlayerController::Anim() const {
    return anim_.Get();
}

SpriteRenderer* PlayerController::Renderer() const {
    return sr_.Get();
}

CharacterInteract* PlayerController::GetCharacterInteract() const {
    return charInteract_.Get();
}

PlayerAutomatedController* PlayerController::AutomatedController() const {
    return automatedController_.Get();
}

bool PlayerController::Automated() const {
    PlayerAutomatedController* a = automatedController_.Get();
    return a && a->Enabled();
}

bool PlayerController::InteractionMenuOpen() const {
    auto* wheel = FindService<InteractionMenuService>();
    return wheel && wheel->IsOpen();
}

bool PlayerController::FacingLeft() const {
    return PlayerSprites::FacingLeft(*gameObject());
}

void PlayerController::SetFacingLeft(bool left) {
    PlayerSprites::SetFacingLeft(*gameObject(), left);
}

void PlayerController::SetVisible(bool visible) {
    if (SpriteRenderer* sr = sr_.Get()) sr->SetEnabled(visible);
}

void PlayerController::SetColliderEnabled(bool enabled) {
    for (Collider* c : gameObject()->GetComponents<Collider>())
        c->SetEnabled(enabled);
}

void PlayerController::ClearInteraction() {
    if (CharacterInteract* ci = charInteract_.Get()) ci->HideIcon();
}

void PlayerController::PlaceAt(Vec3 position, bool facingLeft) {
    transform().SetPosition(position);
    if (SpriteRenderer* sr = sr_.Get()) sr->flipX = facingLeft;
}

PlayerController::Direction PlayerController::CurrentDirection() const {
    SpriteRenderer* sr = sr_.Get();
    return sr && sr->flipX ? Direction::Left : Direction::Right;
}

bool PlayerController::IsReadyToInteract() const {
    return avaibilityToInteract && isControllable && !Automated() && !InteractionMenuOpen();
}

// Control ------------------------------------------------------------------------------------------------

void PlayerController::SetControllable(bool controllable, bool changeState) {
    if (!controllable && changeState) ChangeState(CharacterState::Idle);
    isControllable = controllable;
    if (CharacterInteract* ci = charInteract_.Get()) ci->clearInteract();
}

void PlayerController::ResetPlayer() {
    SetEnableMoveLeftRight(true, true);
    SetMaterial(mainMaterial);
    Tweens::Kill(gameObject());
    SetAnimationToZuzu();
}

void PlayerController::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void PlayerController::SetEnableMoveLeftRight(bool left, bool right) {
    enableMoveLeft = left;
    enableMoveRight = right;
}

void PlayerController::SetAnimationToZuzu() {
    ableRun = true;
    if (Animator* a = anim_.Get(); a && zuzuAnimator && a->controller != zuzuAnimator)
        a->SetController(zuzuAnimator);
    gameObject()->name = ZUZU_NAME;
    speedWalk = speedWalkZuzu;
}

void PlayerController::SetAnimationToZizo() {
    ableRun = false;
    if (Animator* a = anim_.Get(); a && zizoAnimator && a->controller != zizoAnimator)
        a->SetController(zizoAnimator);
    gameObject()->name = ZIZO_NAME;
    speedWalk = speedWalkZizo;
}

void PlayerController::SetMaterial(std::shared_ptr<Material> material) {
    if (SpriteRenderer* sr = sr_.Get()) sr->SetMaterial(std::move(material));
}

void PlayerController::OrrindiveFlowerBloom() {
    if (Animator* a = orrindiveFlower.Get()) a->Play("bloom");
}

void PlayerController::OrrindiveFlowerSetVisibility(bool visible) {
    Animator* a = orrindiveFlower.Get();
    if (!a) return;
    a->gameObject()->SetActive(visible);
    if (auto* sr = a->gameObject()->GetComponent<SpriteRenderer>()) sr->sortingOrder = 5;
}

void PlayerController::SetFacingToInteractTo(InteractableObject& obj) {
    const float objX = obj.transform().Position().x;
    const float x = transform().Position().x;
    if (objX < x)
        SetDirection(Direction::Left, false);
    else if (objX > x)
        SetDirection(Direction::Right, false);
    ChangeState(CharacterState::Idle);
}

void PlayerController::OpenInteractionMenu(InteractableObject& obj,
                                           const std::vector<InteractionOptionType>& options,
                                           bool enableCancel, Vec2 offsetPosition, bool changeState) {
    const Vec3 p = transform().Position();
    if (auto* wheel = Service<InteractionMenuService>("'PlayerController.OpenInteractionMenu'"))
        wheel->Open(obj, options, enableCancel, Vec3{p.x + offsetPosition.x, p.y + offsetPosition.y, p.z});
    if (changeState) SetFacingToInteractTo(obj);
    if (CharacterInteract* ci = charInteract_.Get()) ci->HideIcon();
}

// Animation --------------------------------------------------------------------------------------------

void PlayerController::SetAnimation(const std::string& state) {
    Animator* a = anim_.Get();
    if (!a) return;
    a->Play(state, 0, 0);
    a->Update(0);
}

void PlayerController::SetAnimation(AnimationStateZuzu state) {
    if (state == AnimationStateZuzu::sameAsPrevious) return;
    SetAnimation(std::string(EnumName(state)));
}

void PlayerController::SetDirection(Direction direction, bool animated) {
    if (!animated) {
        if (SpriteRenderer* sr = sr_.Get()) sr->flipX = direction == Direction::Left;
        return;
    }
    if (direction != CurrentDirection()) ChangeState(CharacterState::WalkTurn);
}

void PlayerController::SetDirection(Transform& target, bool animated) {
    SetDirection(target.Position().x >= transform().Position().x ? Direction::Right : Direction::Left,
                 animated);
}

void PlayerController::FlipDirection() {
    if (SpriteRenderer* sr = sr_.Get()) sr->flipX = !sr->flipX;
}

bool PlayerController::CheckIfAbleToMoveInDirection(Direction direction) const {
    const PlayerCollider* probe = (direction == Direction::Left ? colliderLeft : colliderRight).Get();
    return !(probe && probe->hitObstacle);
}

// The frame ------------------------------------------------------------------------------------------------

void PlayerController::FixedUpdate() {
    KeepOutOfObstacles(Time::fixedDeltaTime);
    // Contacts of this step set the probes again.
    if (PlayerCollider* l = colliderLeft.Get()) l->Clear();
    if (PlayerCollider* r = colliderRight.Get()) r->Clear();
}

void PlayerController::KeepOutOfObstacles(float dt) {
    // Nothing in the world stops a body, so a slide that goes on against an obstacle (a brake, a run-turn)
    // stops where the player's own box meets it.
    RigidBody* rb = rb_.Get();
    BoxCollider* box = boxCollider_.Get();
    if (!rb || !box || rb->velocity.x == 0 || !(dt > 0)) return;
    const bool right = rb->velocity.x > 0;
    const PlayerCollider* probe = (right ? colliderRight : colliderLeft).Get();
    if (!probe || probe->Obstacles().empty()) return;
    const Aabb own = box->Bounds();
    std::optional<float> room;
    for (const Ref<Collider>& o : probe->Obstacles())
        if (const Collider* c = o.Get()) {
            const Aabb b = c->Bounds();
            const float gap = std::max(0.0f, right ? b.min.x - own.max.x : own.min.x - b.max.x);
            room = room ? std::min(*room, gap) : gap;
        }
    if (!room) return;
    const float limit = *room / dt;
    if (std::fabs(rb->velocity.x) > limit) rb->velocity.x = right ? limit : -limit;
}

void PlayerController::Update() {
    if (duplicate_) return;
    const float dt = Time::deltaTime;
    const bool sceneLoading = SceneLoad::Instance() && SceneLoad::Instance()->IsLoading();
    if (!sceneLoading && !VelmoMainManager::NeedToPauseGame() && isControllable && !Automated()) {
        ReadKeys(dt);
        RunState(dt);
    }
    ApplyVelocity(dt);
}

void PlayerController::ReadKeys(float dt) {
    InputManager* in = InputManager::Instance();
    const bool leftDown = in && in->CheckIfInputMoveLeftWasPressed();
    const bool rightDown = in && in->CheckIfInputMoveRightWasPressed();
    const bool leftHeld = in && in->CheckIfInputMoveLeftIsPressed();
    const bool rightHeld = in && in->CheckIfInputMoveRightIsPressed();
    const bool leftUp = in && in->CheckIfInputMoveLeftWasReleased();
    const bool rightUp = in && in->CheckIfInputMoveRightWasReleased();

    if (leftDown && enableMoveLeft) {
        currentDirectionKey = Direction::Left;
        if (doubleTapTimerLeft > 0) doubleTapIsDown = true;
    } else if (rightDown && enableMoveRight) {
        currentDirectionKey = Direction::Right;
        if (doubleTapTimerRight > 0) doubleTapIsDown = true;
    }
    if (currentDirectionKey == Direction::Left && !leftHeld) {
        if (rightHeld && enableMoveRight)
            currentDirectionKey = Direction::Right;
        else
            currentDirectionKey.reset();
    } else if (currentDirectionKey == Direction::Right && !rightHeld) {
        if (leftHeld && enableMoveLeft)
            currentDirectionKey = Direction::Left;
        else
            currentDirectionKey.reset();
    }
    if (!leftHeld && doubleTapTimerLeft > 0) doubleTapTimerLeft -= dt;
    if (!rightHeld && doubleTapTimerRight > 0) doubleTapTimerRight -= dt;
    if (leftUp) doubleTapTimerLeft = DOUBLE_TAP_WINDOW_TIMER;
    if (rightUp) doubleTapTimerRight = DOUBLE_TAP_WINDOW_TIMER;
    if (!currentDirectionKey && state_ != CharacterState::RunTurn) doubleTapIsDown = false;
}

bool PlayerController::RunInput() const {
    InputManager* in = InputManager::Instance();
    const bool runHeld = in && in->CheckIfInputRunIsPressed();
    return ableRun && (runHeld || doubleTapIsDown || timerToRunAgain > 0);
}

void PlayerController::RunState(float dt) {
    const bool noKey = !currentDirectionKey;
    switch (state_) {
    case CharacterState::Idle:
        if (timerToRunAgain > 0) timerToRunAgain -= dt;
        if (idleTimer >= 0) {
            idleTimer += dt;
            if (idleTimer >= IDLE_TIME) {
                PlayIdleVariant();
                idleTimer = -1;
            }
        }
        if (RigidBody* rb = rb_.Get()) rb->velocity = {0, 0};
        if (noKey) break;
        if (AheadKey())
            ChangeState(RunInput() ? CharacterState::Run : CharacterState::Walk);
        else
            ChangeState(CharacterState::WalkTurn);
        break;
    case CharacterState::Walk:
        if (noKey)
            ChangeState(CharacterState::Idle);
        else if (BackKey())
            ChangeState(CharacterState::WalkTurn);
        else if (!Free())
            ChangeState(CharacterState::Idle);
        else if (RunInput())
            ChangeState(CharacterState::Run);
        break;
    case CharacterState::WalkTurn:
    case CharacterState::RunTurn:
        if (noKey)
            FinishTurn();
        else if (*currentDirectionKey == CurrentDirection())
            ChangeState(CharacterState::Idle);
        break;
    case CharacterState::Run:
        runTimer += dt;
        if (noKey)
            ChangeState(runTimer > BRAKE_AFTER_RUN_TIME ? CharacterState::Brake : CharacterState::Idle);
        else if (BackKey())
            ChangeState(CharacterState::RunTurn);
        else if (!Free())
            ChangeState(CharacterState::Idle);
        else if (!RunInput())
            ChangeState(CharacterState::Walk);
        break;
    case CharacterState::Brake:
        if (timerToRunAgain > 0) timerToRunAgain -= dt;
        if (noKey) break; // the clip's BrakeEnd ends it
        if (BackKey())
            ChangeState(RunInput() ? CharacterState::RunTurn : CharacterState::WalkTurn);
        else if (Free())
            ChangeState(RunInput() ? CharacterState::Run : CharacterState::Walk);
        break;
    }
}

void PlayerController::ApplyVelocity(float dt) {
    float speed = 0;
    if (isControllable && !InteractionMenuOpen() && !Automated() && readyToMove) {
        speed = currentSpeed;
        if (state_ == CharacterState::Run)
            currentSpeed = std::min(speedRunMax, currentSpeed + speedRunAcceleration * dt);
    }
    if (RigidBody* rb = rb_.Get())
        rb->velocity = {CurrentDirection() == Direction::Right ? speed : -speed, 0};
}

void PlayerController::ChangeState(CharacterState target) {
    const CharacterState previous = state_;
    switch (target) {
    case CharacterState::Idle:
        idleTimer = 0;
        SetAnimation(AnimationName::IDLE);
        readyToMove = false;
        currentSpeed = 0;
        if (previous == CharacterState::Run || previous == CharacterState::RunTurn)
            timerToRunAgain = TIMER_TO_RUN_AGAIN_MAX;
        break;
    case CharacterState::Walk:
        if (!Free()) return;
        SetAnimation(AnimationName::WALK);
        currentSpeed = speedWalk;
        break;
    case CharacterState::WalkTurn:
        SetAnimation(AnimationName::WALKTURN);
        currentSpeed = 0;
        break;
    case CharacterState::Run:
        if (!Free()) return;
        if (previous != CharacterState::Run && previous != CharacterState::Brake) {
            runTimer = 0;
            currentSpeed = speedWalk;
        }
        SetAnimation(AnimationName::RUN);
        break;
    case CharacterState::RunTurn:
        SetAnimation(AnimationName::RUNTURN);
        currentSpeed = speedRunTurning;
        break;
    case CharacterState::Brake:
        SetAnimation(AnimationName::BRAKE);
        currentSpeed = speedRunTurning;
        timerToRunAgain = TIMER_TO_RUN_AGAIN_MAX;
        break;
    }
    state_ = target;
}

void PlayerController::FinishTurn() {
    // A late event from a clip that is no longer the turn must not flip the player.
    if (!InTurn()) return;
    FlipDirection();
    if (currentDirectionKey && isControllable && !Automated())
        ChangeState(RunInput() ? CharacterState::Run : CharacterState::Walk);
    else
        ChangeState(CharacterState::Idle);
}

void PlayerController::OnAnimationEnd(const std::string& animatorState) {
    // A turn clip without its FinishTurn event still ends the turn at its end.
    if ((state_ == CharacterState::WalkTurn && animatorState == AnimationName::WALKTURN) ||
        (state_ == CharacterState::RunTurn && animatorState == AnimationName::RUNTURN))
        FinishTurn();
}

// Idle variants ----------------------------------------------------------------------------------------

int PlayerController::PickIdleVariant() {
    std::vector<int> candidates;
    if (GlobalVariableLibrary::Instance()->general_hasMagicRedBook->RuntimeValue()) candidates.push_back(0);
    for (int i = 1; i < static_cast<int>(AnimationName::IDLE_VARIANTS.size()); ++i)
        if (i != lastIdleVariantIndex) candidates.push_back(i);
    const int pick = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    lastIdleVariantIndex = pick;
    return pick;
}

void PlayerController::PlayIdleVariant() {
    SetAnimation(AnimationName::IDLE_VARIANTS[static_cast<size_t>(PickIdleVariant())]);
}

// Particles and sounds -----------------------------------------------------------------------------------

const RunParticle& PlayerController::CurrentParticle() const {
    auto* w = Service<WeatherService>("'PlayerController'");
    const int weather = w ? w->Level() : 0;
    const bool rain = w && w->Shown() && (weather == 1 || weather == 2);
    return currentSurface == Surface::SurfaceType::Water || rain ? waterParticle : dustParticle;
}

void PlayerController::EmitRunParticle() {
    if (runTimer <= 0.3f) return;
    const RunParticle& set = CurrentParticle();
    if (ParticleSystem* ps = (CurrentDirection() == Direction::Right ? set.stepRight : set.stepLeft).Get())
        ps->Emit(1);
}

void PlayerController::EmitRunEndParticle() {
    if (runTimer <= 0.15f) return;
    const RunParticle& set = CurrentParticle();
    if (ParticleSystem* ps = (CurrentDirection() == Direction::Right ? set.endLeft : set.endRight).Get())
        ps->Emit(1);
}

void PlayerController::stepSound() {
    if (surfaceSoundParameter < 1) return;
    const Vec3 p = transform().Position();
    FootstepSound step;
    step.surface = surfaceSoundParameter;
    step.onRun = state_ == CharacterState::Run || state_ == CharacterState::RunTurn ? 1.0f : 0.0f;
    step.position = Vec3{p.x, p.y - transform().LossyScale().y, p.z};
    if (auto* audio = Service<AudioService>("'PlayerController.stepSound'")) audio->PlayFootstep(step);
}

void PlayerController::PlaySwishSFX() {
    if (auto* audio = Service<AudioService>("'PlayerController.PlaySwishSFX'"))
        audio->PlayOneShot(wandSwishSFX);
}

void PlayerController::OnTriggerStay(Collider& other) {
    if (duplicate_) return;
    if (Surface* s = other.gameObject()->GetComponent<Surface>()) {
        currentSurface = s->surfaceType;
        surfaceSoundParameter = Surface::SoundParameter(s->surfaceType);
    }
}

} // namespace velmo
