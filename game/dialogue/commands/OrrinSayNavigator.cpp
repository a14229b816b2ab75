#include "game/dialogue/commands/OrrinSayNavigator.h"

#include "engine/core/Log.h"
#include "game/dialogue/VelmoCharacter.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

Color OrrinSayNavigator::GetDialogBoxColor() const {
    switch (navigatorType) {
    case NavigatorType::Zizo:
        return COLOR_ZIZO;
    case NavigatorType::Lulu:
        return COLOR_LULU;
    case NavigatorType::Marin:
        return COLOR_MARIN;
    case NavigatorType::Verevuv:
        return COLOR_VEREVUV;
    default:
        break;
    }
    return COLOR_NPC;
}

std::string OrrinSayNavigator::GetSummary() const {
    return std::string(EnumName(navigatorType)) + ": \"" + storyText + "\"";
}

std::string OrrinSayNavigator::GetDescription() const {
    return overrideName ? overrideName->Name() : std::string(EnumName(navigatorType));
}

void OrrinSayNavigator::OnEnter() {
    NavigatorManager* m = NavigatorManager::Instance();
    CharacterNavigator* n = m ? m->GetNavigator(navigatorType) : nullptr;
    if (!n) {
        // Still a line of the story: shown where the balloon is, without a speaker.
        Log::Warning("{}: there is no navigator {} to speak", Where(), EnumName(navigatorType));
        StartSay(overrideName);
        return;
    }
    charPos = Ref<GameObject>(n->gameObject());
    anim = Ref<Animator>(n->Anim());
    const auto start = NavigatorManager::AnimationStateName(navigatorType, animationEnumIndex);
    if (!start)
        Log::Warning("{}: animation {} is no animation of navigator {}", Where(), animationEnumIndex,
                     EnumName(navigatorType));
    animationName = start.value_or("");
    animationEndName.clear();
    std::shared_ptr<VelmoCharacterName> identity = overrideName;
    if (!identity)
        if (VelmoCharacter* vc = n->gameObject()->GetComponent<VelmoCharacter>())
            identity = vc->characterName;
    StartSay(identity);
}

} // namespace velmo
