#include "game/world/FollowerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameContext.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/AnimationStateAdmiral.h"
#include "game/world/AnimationStateLulu.h"
#include "game/world/AnimationStateMarin.h"
#include "game/world/AnimationStateZuzu.h"
#include "game/world/CharacterFollower.h"

#include <iterator>

namespace velmo {

namespace {
struct RunState {
    Ref<FollowerManager> instance;
    bool hasInitiated = false;
};
RunState& Run() {
    return GameState<RunState>();
}

template <class E> std::optional<std::string> StateName(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(EnumInfo<E>::values))) return std::nullopt;
    return std::string(EnumInfo<E>::values[index].second);
}
} // namespace

FollowerManager* FollowerManager::Instance() {
    return Run().instance.Get();
}

bool FollowerManager::HasInitiated() {
    return Run().hasInitiated;
}

void FollowerManager::Awake() {
    Run().instance = Ref<FollowerManager>(this);
    Run().hasInitiated = true;
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    for (FollowerType t :
         {FollowerType::Admiral, FollowerType::Lulu, FollowerType::Marin, FollowerType::Zuzu})
        if (CharacterFollower* f = GetFollower(t)) f->gameObject()->SetActive(false);
}

void FollowerManager::OnDestroy() {
    if (GameContext::Current() && Run().instance.Get() == this) Run().instance.Reset();
}

void FollowerManager::Update() {
    CharacterFollower* f = currentFollower_.Get();
    if (f && f->gameObject()->ActiveInHierarchy()) f->UpdateFollower(Time::deltaTime);
}

CharacterFollower* FollowerManager::CurrentFollower() const {
    return currentFollower_.Get();
}

CharacterFollower* FollowerManager::GetFollower(FollowerType type) const {
    switch (type) {
    case FollowerType::Admiral:
        return admiralFollower.Get();
    case FollowerType::Lulu:
        return luluFollower.Get();
    case FollowerType::Marin:
        return marinFollower.Get();
    case FollowerType::Zuzu:
        return zuzuFollower.Get();
    case FollowerType::None:
        break;
    }
    return nullptr;
}

std::optional<std::string> FollowerManager::AnimationStateName(FollowerType type, int index) {
    switch (type) {
    case FollowerType::Admiral:
        return StateName<AnimationStateAdmiral>(index);
    case FollowerType::Lulu:
        return StateName<AnimationStateLulu>(index);
    case FollowerType::Marin:
        return StateName<AnimationStateMarin>(index);
    case FollowerType::Zuzu:
        return StateName<AnimationStateZuzu>(index);
    case FollowerType::None:
        break;
    }
    return std::nullopt;
}

void FollowerManager::ShowFollower(FollowerType type, GameObject* parent, Vec3 position,
                                   bool addDefaultRelativePos) {
    CharacterFollower* next = GetFollower(type);
    if (type != FollowerType::None && !next) {
        Log::Error("Follower {}: the follower manager has no character of that type", EnumName(type));
        return;
    }
    // One at a time: a different one on screen goes back first.
    if (CharacterFollower* shown = currentFollower_.Get(); shown && shown != next) RemoveFollower(false);
    currentFollower_.Reset();
    if (!next) return;
    currentFollower_ = Ref<CharacterFollower>(next);
    if (addDefaultRelativePos) position = position + next->DefaultRelativePosToPlayer();
    next->gameObject()->SetParent(parent ? parent : gameObject(), true);
    next->gameObject()->transform.SetPosition(position);
    next->Spawn();
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) s->currentFollower = type;
}

void FollowerManager::RemoveFollower(bool setCurrentFollowerNull) {
    if (CharacterFollower* f = currentFollower_.Get()) {
        f->gameObject()->SetParent(gameObject(), true);
        f->gameObject()->SetActive(false);
        f->Reset();
    }
    currentFollower_.Reset();
    if (setCurrentFollowerNull)
        if (SessionData* s = VelmoMainManager::CurrentSessionData()) s->currentFollower.reset();
}

void FollowerManager::KeepThroughUnload() {
    CharacterFollower* f = currentFollower_.Get();
    if (f && f->gameObject()->GetScene() != gameObject()->GetScene())
        f->gameObject()->SetParent(gameObject(), true);
}

} // namespace velmo
