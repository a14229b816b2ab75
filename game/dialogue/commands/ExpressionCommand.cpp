#include "game/dialogue/commands/ExpressionCommand.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/dialogue/SpreadsheetMirelCommandConverterUtility.h"

namespace velmo {

std::string ExpressionCommand::GetSummary() const {
    std::string s = std::string(OrrinSay::CharName(orrinCharacter)) + " " + EnumName(expressionBalloon);
    if (GameObject* go = charPos.Get()) s += " at " + go->name;
    return s;
}

ExpressionBalloonBox::Expression ExpressionCommand::FromSymbol(const std::string& symbol,
                                                               ExpressionBalloonBox::Expression unchanged) {
    using E = ExpressionBalloonBox::Expression;
    static const std::pair<const char*, E> symbols[] = {
        {"!!", E::exclamation1}, {"?", E::question}, {"???", E::question},  {"?!", E::exclamation2},
        {"(love)", E::heart},    {"...", E::think},  {"!", E::exclamation},
    };
    for (const auto& [text, e] : symbols)
        if (symbol == text) return e;
    return unchanged;
}

void ExpressionCommand::ConvertFrom(const SpreadSheetMirelCommand& row) {
    const std::string who = row.GetArg(0);
    orrinCharacter = SpreadsheetMirelCommandConverterUtility::ParseEnum(who, OrrinSay::CharSay::Npc);
    charPos = {};
    if (orrinCharacter == OrrinSay::CharSay::Npc) charPos = OrrinSay::FindSpeakerObject(who);
    expressionBalloon = FromSymbol(row.GetArg(1), expressionBalloon);
    camPosition = row.GetArgAsBool(12, false);
}

void ExpressionCommand::OnEnter() {
    if (!camPosition && orrinCharacter != OrrinSay::CharSay::Npc && !charPos.Get())
        if (GameObject* go = Engine::Get().Scenes().Find(OrrinSay::CharName(orrinCharacter)))
            charPos = Ref<GameObject>(go);
    ExpressionBalloonBox* balloon = ExpressionBalloonBox::Instance();
    if (!balloon) {
        Continue();
        return;
    }
    if (waitForCompletion) {
        Continuation next = MakeContinuation();
        balloon->Express(
            expressionBalloon, charPos.Get(), customPosition, [next] { next.Continue(); }, bigExpression);
    } else {
        balloon->Express(expressionBalloon, charPos.Get(), customPosition, {}, bigExpression);
        Continue();
    }
}

} // namespace velmo
