#include "game/dialogue/commands/OrrinSay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "game/dialogue/VelmoCharacter.h"
#include "game/dialogue/VelmoCharacterNameLibrary.h"

namespace velmo {

namespace {

template <class E> std::pair<std::string, std::string> Names(E state, int end) {
    const char* s = EnumName(state);
    const char* e = EnumName(static_cast<E>(end));
    return {s ? s : "", e ? e : ""};
}

} // namespace

const char* OrrinSay::CharName(CharSay c) {
    return EnumName(c);
}

Color OrrinSay::GetDialogBoxColor() const {
    switch (orrinCharacter) {
    case CharSay::Zuzu:
        return COLOR_ZUZU;
    case CharSay::Zizo:
        return COLOR_ZIZO;
    case CharSay::Verevuv:
        return COLOR_VEREVUV;
    case CharSay::Zuva:
        return COLOR_ZUVA;
    case CharSay::Marin:
        return COLOR_MARIN;
    case CharSay::Lulu:
        return COLOR_LULU;
    case CharSay::Npc:
        break;
    }
    return COLOR_NPC;
}

std::string OrrinSay::GetSummary() const {
    std::string who = CharName(orrinCharacter);
    if (orrinCharacter == CharSay::Npc) who = charPos.Get() ? charPos.Get()->name : std::string();
    return who + ": \"" + storyText + "\"";
}

std::string OrrinSay::GetDescription() const {
    if (orrinCharacter != CharSay::Npc) return CharName(orrinCharacter);
    if (overrideName) return overrideName->Name();
    if (GameObject* go = charPos.Get()) {
        if (VelmoCharacter* vc = go->GetComponent<VelmoCharacter>(); vc && vc->characterName)
            return vc->characterName->Name();
        return go->name;
    }
    return description;
}

void OrrinSay::OnEnter() {
    if (orrinCharacter != CharSay::Npc && !camPosition && !charPos.Get()) {
        if (GameObject* go = Engine::Get().Scenes().Find(CharName(orrinCharacter))) {
            charPos = Ref<GameObject>(go);
            anim = Ref<Animator>(go->GetComponent<Animator>());
            std::pair<std::string, std::string> n;
            switch (orrinCharacter) {
            case CharSay::Zuzu:
                n = Names(zuzuState, mainCharacterEndAnimation);
                break;
            case CharSay::Zizo:
                n = Names(zizoState, mainCharacterEndAnimation);
                break;
            case CharSay::Verevuv:
                n = Names(verevuvState, mainCharacterEndAnimation);
                break;
            case CharSay::Zuva:
                n = Names(zuvaState, mainCharacterEndAnimation);
                break;
            case CharSay::Marin:
                n = Names(marinState, mainCharacterEndAnimation);
                break;
            case CharSay::Lulu:
                n = Names(luluState, mainCharacterEndAnimation);
                break;
            case CharSay::Npc:
                break;
            }
            animationName = n.first;
            animationEndName = n.second;
        }
    }
    std::shared_ptr<VelmoCharacterName> identity = overrideName;
    if (!identity && orrinCharacter != CharSay::Npc) {
        if (VelmoCharacterNameLibrary* lib = VelmoCharacterNameLibrary::Instance())
            identity = lib->GetMainCharacter(static_cast<int>(orrinCharacter));
    }
    if (!identity)
        if (GameObject* go = charPos.Get())
            if (VelmoCharacter* vc = go->GetComponent<VelmoCharacter>()) identity = vc->characterName;
    StartSay(identity);
}

} // namespace velmo
