#include "game/world/commands/FollowerIf.h"

#include "engine/core/Log.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

std::string FollowerIf::GetSummary() const {
    return std::string(EnumName(followerType)) + (checkSessionData ? " CheckSessionData" : "");
}

bool FollowerIf::EvaluateCondition() {
    if (checkSessionData) {
        SessionData* s = VelmoMainManager::CurrentSessionData();
        return s && s->currentFollower && *s->currentFollower == followerType;
    }
    FollowerManager* m = FollowerManager::Instance();
    CharacterFollower* f = m ? m->CurrentFollower() : nullptr;
    if (!f) return followerType == FollowerType::None;
    return f->GetFollowerType() == followerType;
}

} // namespace velmo
