#include "game/dialogue/commands/OrrinSayFollower.h"

#include "engine/core/Log.h"
#include "game/dialogue/VelmoCharacter.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

Color OrrinSayFollower::GetDialogBoxColor() const {
    switch (followerType) {
    case FollowerType::Lulu:
        return COLOR_LULU;
    case FollowerType::Marin:
        return COLOR_MARIN;
    case FollowerType::Zuzu:
        return COLOR_ZUZU;
    default:
        break;
    }
    return COLOR_NPC;
}

std::string OrrinSayFollower::GetSummary() const {
    return std::string(EnumName(followerType)) + ": \"" + storyText + "\"";
}

std::string OrrinSayFollower::GetDescription() const {
    return overrideName ? overrideName->Name() : std::string(EnumName(followerType));
}

void OrrinSayFollower::OnLineDone() {
    if (animationEndEnumIndex == 0) animationEndName.clear();
    BaseOrrinSay::OnLineDone();
}

void OrrinSayFollower::OnEnter() {
    FollowerManager* m = FollowerManager::Instance();
    CharacterFollower* f = m ? m->GetFollower(followerType) : nullptr;
    if (!f) {
        // Still a line of the story: shown where the balloon is, without a speaker.
        Log::Warning("{}: there is no follower {} to speak", Where(), EnumName(followerType));
        StartSay(overrideName);
        return;
    }
    charPos = Ref<GameObject>(f->gameObject());
    anim = Ref<Animator>(f->Anim());
    const auto start = FollowerManager::AnimationStateName(followerType, animationEnumIndex);
    const auto end = FollowerManager::AnimationStateName(followerType, animationEndEnumIndex);
    if (!start || !end)
        Log::Warning("{}: animation {} is no animation of follower {}", Where(),
                     !start ? animationEnumIndex : animationEndEnumIndex, EnumName(followerType));
    animationName = start.value_or("");
    animationEndName = end.value_or("");
    std::shared_ptr<VelmoCharacterName> identity = overrideName;
    if (!identity)
        if (VelmoCharacter* vc = f->gameObject()->GetComponent<VelmoCharacter>())
            identity = vc->characterName;
    StartSay(identity);
}

} // namespace velmo
