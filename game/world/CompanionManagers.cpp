#include "game/world/CompanionManagers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/core/RoomNode.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/PlayerService.h"
#include "game/world/CharacterFollower.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/FollowerManager.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

namespace {
Vec3 PlayerPosition() {
    auto* player = Service<PlayerService>("'CompanionManagers'");
    GameObject* p = player ? player->Object() : nullptr;
    return p ? p->transform.Position() : Vec3{};
}
} // namespace

NavigatorManager* CompanionManagers::Navigators(const char* what) {
    NavigatorManager* m = NavigatorManager::Instance();
    if (!m && what && !navigatorsMissingSaid_) {
        navigatorsMissingSaid_ = true;
        Log::Warning("no navigator manager in the game: '{}' ignored", what);
    }
    return m;
}

FollowerManager* CompanionManagers::Followers(const char* what) {
    FollowerManager* m = FollowerManager::Instance();
    if (!m && what && !followersMissingSaid_) {
        followersMissingSaid_ = true;
        Log::Warning("no follower manager in the game: '{}' ignored", what);
    }
    return m;
}

void CompanionManagers::HideAll() {
    if (NavigatorManager* n = Navigators(nullptr)) n->RemoveNavigator(false, false);
    if (FollowerManager* f = Followers(nullptr)) f->RemoveFollower(false);
}

void CompanionManagers::KeepThroughUnload() {
    if (NavigatorManager* n = Navigators(nullptr)) n->KeepThroughUnload();
    if (FollowerManager* f = Followers(nullptr)) f->KeepThroughUnload();
}

void CompanionManagers::ShowNavigator(Vec3 at) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s || !s->currentNavigator) return;
    if (NavigatorManager* n = Navigators("ShowNavigator"))
        n->ShowNavigator(*s->currentNavigator, nullptr, at, true);
}

void CompanionManagers::ShowFollower(Vec3 at) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s || !s->currentFollower) return;
    if (FollowerManager* f = Followers("ShowFollower"))
        f->ShowFollower(*s->currentFollower, nullptr, at, true);
}

void CompanionManagers::SetNavigatorCurrentRoom(const RoomNode& room) {
    if (NavigatorManager* n = Navigators(nullptr)) n->SetCurrentRoom(RoomReference{room.counterId});
}

GameObject* CompanionManagers::NavigatorObject() {
    NavigatorManager* n = Navigators(nullptr);
    CharacterNavigator* c = n ? n->CurrentNavigator() : nullptr;
    return c ? c->gameObject() : nullptr;
}

GameObject* CompanionManagers::FollowerObject() {
    FollowerManager* f = Followers(nullptr);
    CharacterFollower* c = f ? f->CurrentFollower() : nullptr;
    return c ? c->gameObject() : nullptr;
}

void CompanionManagers::ResetNavigator() {
    if (NavigatorManager* n = Navigators(nullptr)) n->Reset();
}

void CompanionManagers::ResetFollower() {
    if (FollowerManager* f = Followers(nullptr)) f->Reset();
}

void CompanionManagers::CaptureNavigator(SavePointData& d) {
    NavigatorManager* n = Navigators(nullptr);
    CharacterNavigator* c = n ? n->CurrentNavigator() : nullptr;
    if (!c) return;
    d.navigator = c->GetNavigatorType();
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) {
        d.navigatorTargetRoomId = s->currentNavigatorTargetRoom.roomCounterId;
        d.navigatorTargetObjectName = s->currentNavigatorTargetObject;
    }
}

void CompanionManagers::CaptureFollower(SavePointData& d) {
    FollowerManager* f = Followers(nullptr);
    if (CharacterFollower* c = f ? f->CurrentFollower() : nullptr) d.follower = c->GetFollowerType();
}

void CompanionManagers::RestoreNavigator(const SavePointData& d) {
    NavigatorManager* n = Navigators("RestoreNavigator");
    if (!n || d.navigator == NavigatorType::None) return;
    n->SetTargetRoom(RoomReference{d.navigatorTargetRoomId}, d.navigatorTargetObjectName);
    n->ShowNavigator(d.navigator, nullptr, PlayerPosition(), true);
}

void CompanionManagers::RestoreFollower(const SavePointData& d) {
    FollowerManager* f = Followers("RestoreFollower");
    if (!f || d.follower == FollowerType::None) return;
    f->ShowFollower(d.follower, nullptr, PlayerPosition(), true);
}

} // namespace velmo
