#include "game/dialogue/commands/OrrinSay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "game/dialogue/SpreadsheetMirelCommandConverterUtility.h"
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

Ref<GameObject> OrrinSay::FindSpeakerObject(const std::string& name) {
    // The author's import runs without a game: it looks names up in the scene file itself.
    Engine* engine = Engine::TryGet();
    if (!engine) return {};
    if (GameObject* go = engine->Scenes().Find(name)) return Ref<GameObject>(go);
    Log::Error("ERROR: Can't find {} in the scene", name);
    return {};
}

void OrrinSay::ConvertFrom(const SpreadSheetMirelCommand& row) {
    using U = SpreadsheetMirelCommandConverterUtility;
    const std::string who = row.GetArg(0);
    orrinCharacter = U::ParseEnum(who, CharSay::Npc);
    storyText = row.GetArg(1);
    const std::string state = row.GetArg(2);
    switch (orrinCharacter) {
    case CharSay::Zuzu:
        zuzuState = U::ParseEnum(state, AnimationStateZuzu::sameAsPrevious);
        break;
    case CharSay::Zizo:
        zizoState = U::ParseEnum(state, AnimationStateZizo::sameAsPrevious);
        break;
    case CharSay::Verevuv:
        verevuvState = U::ParseEnum(state, AnimationStateVerevuv::sameAsPrevious);
        break;
    case CharSay::Zuva:
        zuvaState = U::ParseEnum(state, AnimationStateZuva::sameAsPrevious);
        break;
    case CharSay::Marin:
        marinState = U::ParseEnum(state, AnimationStateMarin::sameAsPrevious);
        break;
    case CharSay::Lulu:
        luluState = U::ParseEnum(state, AnimationStateLulu::sameAsPrevious);
        break;
    case CharSay::Npc:
        charPosTemp = who;
        charPos = FindSpeakerObject(who);
        animationName = state;
        break;
    }
    setCharDirection = row.GetArgAsBool(3, false);
    facingLeft = row.GetArgAsBool(4, true);
    camPosition = row.GetArgAsBool(6, false);
    showAlways = true;
    waitForClick = true;
    fadeWhenDone = true;
    customPosition = Vec2();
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
