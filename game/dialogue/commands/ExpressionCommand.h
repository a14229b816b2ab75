#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "game/dialogue/ExpressionBalloonBox.h"
#include "game/dialogue/SpreadsheetMirelCommandConverter.h"
#include "game/dialogue/commands/OrrinSay.h"

#include <string>

namespace velmo {

class GameObject;

// Shows an emote over a character; by default the block goes on once the balloon has faded.
class ExpressionCommand : public Command, public SpreadsheetMirelCommandConverter {
public:
    OrrinSay::CharSay orrinCharacter = OrrinSay::CharSay::Zuzu;
    ExpressionBalloonBox::Expression expressionBalloon = ExpressionBalloonBox::Expression::exclamation1;
    Vec2 customPosition;
    bool waitForCompletion = true;
    bool camPosition = false;
    bool bigExpression = false;
    Ref<GameObject> charPos;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("orrinCharacter", orrinCharacter);
        v("expressionBalloon", expressionBalloon);
        v("customPosition", customPosition);
        v("waitForCompletion", waitForCompletion);
        v("camPosition", camPosition);
        v("bigExpression", bigExpression);
        v("charPos", charPos);
    }

    std::string GetSummary() const override;
    // Column 0 the character (an Npc's object by name), 1 the expression's symbol, 12 camPosition.
    void ConvertFrom(const SpreadSheetMirelCommand& row) override;
    // The expression a spreadsheet symbol stands for ("(love)" is heart), or `unchanged` for any other.
    static ExpressionBalloonBox::Expression FromSymbol(const std::string& symbol,
                                                       ExpressionBalloonBox::Expression unchanged);

protected:
    void OnEnter() override;
};

} // namespace velmo
