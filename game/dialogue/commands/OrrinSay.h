#pragma once
#include "engine/core/EnumInfo.h"
#include "game/dialogue/SpreadsheetMirelCommandConverter.h"
#include "game/dialogue/commands/BaseOrrinSay.h"
#include "game/world/AnimationStateLulu.h"
#include "game/world/AnimationStateMarin.h"
#include "game/world/AnimationStateVerevuv.h"
#include "game/world/AnimationStateZizo.h"
#include "game/world/AnimationStateZuva.h"
#include "game/world/AnimationStateZuzu.h"

namespace velmo {

// A say line of a main character (found by name in the scene) or of any object (Npc).
class OrrinSay : public BaseOrrinSay, public SpreadsheetMirelCommandConverter {
public:
    enum class CharSay { Zuzu = 0, Zizo = 1, Verevuv = 2, Zuva = 3, Marin = 4, Lulu = 5, Npc = 6 };

    AnimationStateZuva zuvaState{};
    AnimationStateLulu luluState{};
    AnimationStateMarin marinState{};
    AnimationStateVerevuv verevuvState{};
    AnimationStateZuzu zuzuState{};
    AnimationStateZizo zizoState{};
    int mainCharacterEndAnimation = 0;
    CharSay orrinCharacter = CharSay::Npc;
    std::string charPosTemp;

    template <class V> void Fields(V& v) {
        BaseOrrinSay::Fields(v);
        v("zuvaState", zuvaState);
        v("luluState", luluState);
        v("marinState", marinState);
        v("verevuvState", verevuvState);
        v("zuzuState", zuzuState);
        v("zizoState", zizoState);
        v("mainCharacterEndAnimation", mainCharacterEndAnimation);
        v("orrinCharacter", orrinCharacter);
        v("charPosTemp", charPosTemp);
    }

    Color GetDialogBoxColor() const override;
    std::string GetSummary() const override;
    std::string GetDescription() const override;
    static const char* CharName(CharSay c);
    // Column 0 the speaker (any other name is an Npc, whose object is found by that name), 1 the text,
    // 2 the talk state (an Npc's animator state name), 3 setCharDirection, 4 facingLeft, 6 camPosition.
    void ConvertFrom(const SpreadSheetMirelCommand& row) override;
    // The scene object of an Npc speaker named in a row; logs when the loaded scenes have none.
    static Ref<GameObject> FindSpeakerObject(const std::string& name);

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<OrrinSay::CharSay> {
    static constexpr std::pair<OrrinSay::CharSay, const char*> values[] = {
        {OrrinSay::CharSay::Zuzu, "Zuzu"},       {OrrinSay::CharSay::Zizo, "Zizo"},
        {OrrinSay::CharSay::Verevuv, "Verevuv"}, {OrrinSay::CharSay::Zuva, "Zuva"},
        {OrrinSay::CharSay::Marin, "Marin"},     {OrrinSay::CharSay::Lulu, "Lulu"},
        {OrrinSay::CharSay::Npc, "Npc"},
    };
};

} // namespace velmo
