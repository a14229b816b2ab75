#include "game/world/NavigatorManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameContext.h"
#include "game/core/MapInfo.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/AnimationStateAdmiral.h"
#include "game/world/AnimationStateLulu.h"
#include "game/world/AnimationStateMarin.h"
#include "game/world/AnimationStateVerevuv.h"
#include "game/world/AnimationStateZizo.h"
#include "game/world/CatNavigator.h"
#include "game/world/HumanNavigator.h"

#include <deque>
#include <iterator>
#include <unordered_map>

namespace velmo {

namespace {
struct RunState {
    Ref<NavigatorManager> instance;
    bool hasInitiated = false;
};
RunState& Run() {
    return GameState<RunState>();
}

template <class E> std::optional<std::string> StateName(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(EnumInfo<E>::values))) return std::nullopt;
    return std::string(EnumInfo<E>::values[index].second);
}

// Under `parent` (the kept object when there is none) at a world position.
void PlaceUnder(GameObject& go, GameObject* parent, Vec3 position) {
    go.SetParent(parent, true);
    go.transform.SetPosition(position);
}
} // namespace

NavigatorManager* NavigatorManager::Instance() {
    return Run().instance.Get();
}

bool NavigatorManager::HasInitiated() {
    return Run().hasInitiated;
}

void NavigatorManager::Awake() {
    Run().instance = Ref<NavigatorManager>(this);
    Run().hasInitiated = true;
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    map_ = MapNodeCanvas::GetMainMap();
    // A room set up before this manager existed could not tell it where the player is.
    if (MapInfo* info = MapInfo::OfActiveScene(); info && !currentRoom_ && map_)
        currentRoom_ = map_->GetRoom(info->room);
    for (NavigatorType t : {NavigatorType::Bosque, NavigatorType::Zizo, NavigatorType::Admiral,
                            NavigatorType::Lulu, NavigatorType::Marin, NavigatorType::Verevuv})
        if (CharacterNavigator* c = GetNavigator(t)) c->Init();
}

void NavigatorManager::OnDestroy() {
    if (GameContext::Current() && Run().instance.Get() == this) Run().instance.Reset();
}

void NavigatorManager::Update() {
    CharacterNavigator* n = currentNavigator_.Get();
    if (n && n->gameObject()->ActiveInHierarchy() && !n->IsPaused()) n->UpdateOverride(Time::deltaTime);
}

CharacterNavigator* NavigatorManager::CurrentNavigator() const {
    return currentNavigator_.Get();
}

const std::string& NavigatorManager::TargetObject() const {
    static const std::string none;
    SessionData* s = VelmoMainManager::CurrentSessionData();
    return s ? s->currentNavigatorTargetObject : none;
}

CharacterNavigator* NavigatorManager::GetNavigator(NavigatorType type) const {
    switch (type) {
    case NavigatorType::Bosque:
        return bosqueNavigator.Get();
    case NavigatorType::Zizo:
        return zizoNavigator.Get();
    case NavigatorType::Admiral:
        return admiralNavigator.Get();
    case NavigatorType::Lulu:
        return luluNavigator.Get();
    case NavigatorType::Marin:
        return marinNavigator.Get();
    case NavigatorType::Verevuv:
        return verevuvNavigator.Get();
    case NavigatorType::None:
        break;
    }
    return nullptr;
}

std::optional<std::string> NavigatorManager::AnimationStateName(NavigatorType type, int index) {
    switch (type) {
    case NavigatorType::Bosque:
    case NavigatorType::Admiral:
        return StateName<AnimationStateAdmiral>(index);
    case NavigatorType::Zizo:
        return StateName<AnimationStateZizo>(index);
    case NavigatorType::Lulu:
        return StateName<AnimationStateLulu>(index);
    case NavigatorType::Marin:
        return StateName<AnimationStateMarin>(index);
    case NavigatorType::Verevuv:
        return StateName<AnimationStateVerevuv>(index);
    case NavigatorType::None:
        break;
    }
    return std::nullopt;
}

void NavigatorManager::SetCurrentRoom(const RoomReference& room) {
    if (!map_) map_ = MapNodeCanvas::GetMainMap();
    SetCurrentRoom(map_ ? map_->GetRoom(room) : nullptr);
}

void NavigatorManager::SetCurrentRoom(RoomNode* room) {
    if (!map_) map_ = MapNodeCanvas::GetMainMap();
    currentRoom_ = room;
    if (targetRoom_) UpdatePath();
}

void NavigatorManager::SetTargetRoom(const RoomReference& room, const std::string& targetObject) {
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) {
        s->currentNavigatorTargetRoom = room;
        s->currentNavigatorTargetObject = targetObject;
    }
    if (!map_) map_ = MapNodeCanvas::GetMainMap();
    targetRoom_ = room.IsSet() && map_ ? map_->GetRoom(room) : nullptr;
    if (room.IsSet() && !targetRoom_)
        Log::Warning("Navigator: the map graph has no room {}; no target room", room.roomCounterId);
    // Also without a current room: a route left from the last target must not stay.
    UpdatePath();
}

void NavigatorManager::UpdatePath() {
    path_ = GetShortestPath(currentRoom_, targetRoom_);
    if (CharacterNavigator* n = currentNavigator_.Get()) n->UpdateTarget();
}

std::vector<GateConnectionKnob*> NavigatorManager::GetShortestPath(RoomNode* start, RoomNode* target) {
    std::vector<GateConnectionKnob*> route;
    if (!start || !target || start == target) return route;
    std::unordered_map<RoomNode*, GateConnectionKnob*> reachedBy;
    std::deque<RoomNode*> queue{start};
    bool found = false;
    while (!queue.empty()) {
        RoomNode* room = queue.front();
        queue.pop_front();
        if (room == target) {
            found = true;
            break;
        }
        for (GateConnectionKnob& port : room->gates) {
            GateConnectionKnob* other = port.FirstConnection();
            if (!other || port.blocked || !other->Room()) continue;
            RoomNode* next = other->Room();
            if (reachedBy.count(next)) continue;
            reachedBy[next] = &port;
            queue.push_back(next);
        }
    }
    if (!found) return route;
    // The start room may have been entered in the map when reached again; the walk stops at it anyway.
    for (RoomNode* at = target; at != start;) {
        GateConnectionKnob* port = reachedBy[at];
        route.push_back(port);
        at = port->Room();
    }
    return {route.rbegin(), route.rend()};
}

bool NavigatorManager::CheckIfPathExist() const {
    return currentRoom_ && targetRoom_ && !path_.empty();
}

GateConnectionKnob* NavigatorManager::GetForemostGate() const {
    return path_.empty() ? nullptr : path_.front();
}

bool NavigatorManager::CheckOnDestination() const {
    if (!TargetObject().empty()) return false;
    return currentRoom_ == targetRoom_;
}

void NavigatorManager::ShowNavigator(NavigatorType type, GameObject* parent, Vec3 position,
                                     bool addDefaultRelativePos) {
    if (!targetRoom_ || CheckOnDestination()) return;
    CharacterNavigator* next = GetNavigator(type);
    if (type != NavigatorType::None && !next) {
        Log::Error("Navigator {}: the navigator manager has no character of that type", EnumName(type));
        return;
    }
    // One at a time: a different one on screen goes back first.
    if (CharacterNavigator* shown = currentNavigator_.Get(); shown && shown != next)
        RemoveNavigator(false, false);
    currentNavigator_.Reset();
    if (!next) return;
    currentNavigator_ = Ref<CharacterNavigator>(next);
    if (addDefaultRelativePos) position = position + next->DefaultRelativePosToPlayer();
    PlaceUnder(*next->gameObject(), parent ? parent : gameObject(), position);
    next->Spawn();
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) s->currentNavigator = type;
}

void NavigatorManager::RemoveNavigator(bool setCurrentNavigatorNull, bool clearTargetRoom) {
    if (CharacterNavigator* n = currentNavigator_.Get()) {
        n->gameObject()->SetParent(gameObject(), true);
        n->gameObject()->SetActive(false);
    }
    currentNavigator_.Reset();
    if (setCurrentNavigatorNull)
        if (SessionData* s = VelmoMainManager::CurrentSessionData()) s->currentNavigator.reset();
    if (clearTargetRoom) SetTargetRoom(RoomReference{}, "");
}

void NavigatorManager::KeepThroughUnload() {
    CharacterNavigator* n = currentNavigator_.Get();
    if (n && n->gameObject()->GetScene() != gameObject()->GetScene())
        n->gameObject()->SetParent(gameObject(), true);
}

} // namespace velmo
