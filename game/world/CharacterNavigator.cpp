#include "game/world/CharacterNavigator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameContext.h"
#include "game/core/Gate.h"
#include "game/core/MapInfo.h"
#include "game/core/MirelMessage.h"
#include "game/core/services/PlayerService.h"
#include "game/world/NavigatorManager.h"

#include <cmath>
#include <limits>

namespace velmo {

namespace {
// The room set-up of the loaded scenes: the active scene's first, else any loaded one.
MapInfo* LoadedMapInfo() {
    if (MapInfo* m = MapInfo::OfActiveScene()) return m;
    return Engine::Get().Scenes().FindObjectOfType<MapInfo>();
}
} // namespace

std::string CharacterNavigator::ArrivalMessage() const {
    return std::string("Navigator_") + EnumName(navigatorType) + "_Arrived";
}

void CharacterNavigator::Awake() {
    if (!anim.Get()) anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
    if (!sr.Get()) sr = Ref<SpriteRenderer>(gameObject()->GetComponentInChildren<SpriteRenderer>(true));
}

void CharacterNavigator::Init() {
    gameObject()->SetActive(false);
}

void CharacterNavigator::Spawn() {
    gameObject()->SetActive(true);
    UpdateTarget();
    SpawnOverride();
}

void CharacterNavigator::UpdateDefault() {
    if (!isPaused_) UpdateOverride(Time::deltaTime);
}

void CharacterNavigator::UpdateTarget() {
    target_.Reset();
    MapInfo* info = LoadedMapInfo();
    NavigatorManager* manager = NavigatorManager::Instance();
    if (!info || !manager) return;
    auto& scenes = Engine::Get().Scenes();
    RoomNode* targetRoom = manager->TargetRoom();
    // Several candidates: the last one found wins. Found means in load order of the scenes (the kept
    // scene last), each scene's objects depth-first in hierarchy order.
    if (targetRoom && targetRoom->counterId != info->room.roomCounterId) {
        GateConnectionKnob* exit = manager->CheckIfPathExist() ? manager->GetForemostGate() : nullptr;
        if (!exit) return;
        for (Gate* g : scenes.FindObjectsOfType<Gate>())
            if (g->gateReference.gateCounterId == exit->counterId) target_ = Ref<NavigatorTarget>(g);
        return;
    }
    const std::string& object = manager->TargetObject();
    if (object.empty()) return;
    for (NavigatorTarget* t : scenes.FindObjectsOfType<NavigatorTarget>())
        if (t->gameObject()->name == object) target_ = Ref<NavigatorTarget>(t);
    if (!target_.Get())
        Log::Warning("Navigator {}: no navigator target named '{}' in the loaded scenes",
                     EnumName(navigatorType), object);
}

Vec3 CharacterNavigator::GetNearestTargetPos(const NavigatorTarget& t) const {
    const Vec3 base = t.transform().Position();
    const Vec3 me = transform().Position();
    Vec2 best{0, 0};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Vec2& offset : t.navigatorPosition) {
        const float dx = base.x + offset.x - me.x, dy = base.y + offset.y - me.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < bestDistance) {
            bestDistance = d;
            best = offset;
        }
    }
    return Vec3{base.x + best.x, base.y + best.y, base.z};
}

bool CharacterNavigator::CheckIfNeedToMove() const {
    NavigatorTarget* t = target_.Get();
    if (!t) return false;
    return std::fabs(transform().Position().x - GetNearestTargetPos(*t).x) >=
           DISTANCE_LIMIT_TO_TARGET_FOR_IDLE;
}

bool CharacterNavigator::CheckIfArrivedOnTarget(Vec3 point) const {
    return std::fabs(point.x - transform().Position().x) < DISTANCE_LIMIT_TO_TARGET_FOR_IDLE;
}

float CharacterNavigator::PlayerX() const {
    auto* player = Service<PlayerService>("'CharacterNavigator'");
    GameObject* p = player ? player->Object() : nullptr;
    return p ? p->transform.Position().x : transform().Position().x;
}

bool CharacterNavigator::CheckIfPlayerInFrontOrNearNavigator() const {
    NavigatorTarget* t = target_.Get();
    const float n = transform().Position().x;
    const float p = PlayerX();
    const float s = t ? GetNearestTargetPos(*t).x : n;
    return (s < n && p < n) || (s >= n && p > n) || std::fabs(p - n) <= DISTANCE_LIMIT_TO_PLAYER_FOR_IDLE;
}

bool CharacterNavigator::TickLag(float deltaTime) {
    if (CheckIfPlayerInFrontOrNearNavigator())
        timerFarFromPlayer_ = deltaTime;
    else
        timerFarFromPlayer_ += deltaTime;
    return timerFarFromPlayer_ < TIMER_LIMIT_FAR_FOM_PLAYER;
}

void CharacterNavigator::SetDirectionToTarget() {
    NavigatorTarget* t = target_.Get();
    if (!t) return;
    const float tx = t->transform().Position().x, x = transform().Position().x;
    if (tx > x)
        UpdateDirection(true);
    else if (tx < x)
        UpdateDirection(false);
}

void CharacterNavigator::MoveCharacter(float deltaTime) {
    NavigatorTarget* t = target_.Get();
    if (!t) return;
    const Vec3 s = GetNearestTargetPos(*t);
    Vec3 p = transform().Position();
    UpdateDirection(!(s.x < p.x));
    const float step = speed * deltaTime;
    if (std::fabs(s.x - p.x) <= step)
        p.x = s.x;
    else
        p.x += s.x < p.x ? -step : step;
    transform().SetPosition(p);
    if (CheckIfArrivedOnTarget(s)) {
        p.x = s.x;
        transform().SetPosition(p);
        SetDirectionToTarget();
        MirelMessage::BroadcastMirelMessage(ArrivalMessage());
    }
}

void CharacterNavigator::UpdateDirection(bool right) {
    if (SpriteRenderer* r = sr.Get()) r->flipX = !right;
}

void CharacterNavigator::ChangeStateToIdle(bool) {
    isPaused_ = false;
}

void CharacterNavigator::Pause() {
    isPaused_ = true;
}

void CharacterNavigator::PlayState(const char* state, bool updateNow) {
    Animator* a = anim.Get();
    if (!a || !a->HasState(state)) return;
    a->Play(state, 0, 0);
    if (updateNow) a->Update(0);
}

} // namespace velmo
