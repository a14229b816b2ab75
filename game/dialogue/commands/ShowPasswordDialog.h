#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "game/core/VariableAsset.h"
#include "game/dialogue/commands/OrrinDialogMenu.h"

#include <memory>
#include <string>

namespace velmo {

class GameObject;

// Opens the code-lock box for a number code and goes on at once; the box starts the block for a right
// code, a wrong one or a cancel. With a global integer variable the entered code is kept and shown again.
class ShowPasswordDialog : public Command {
public:
    IntegerData password{0, nullptr};
    std::shared_ptr<VariableIntAsset> variable;
    std::string targetBlockCorrect;
    std::string targetBlockWrong;
    std::string targetBlockCancel;
    Ref<GameObject> objectPos;
    OrrinDialogPositionType positionType = OrrinDialogPositionType::Relative;
    Vec2 position;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("password", password);
        v("variable", variable);
        v("targetBlockCorrect", targetBlockCorrect);
        v("targetBlockWrong", targetBlockWrong);
        v("targetBlockCancel", targetBlockCancel);
        v("objectPos", objectPos);
        v("positionType", positionType);
        v("position", position);
    }

    std::string GetSummary() const override;
    // A right and a wrong block are needed, and every block named must be this flowchart's: a result that
    // starts nothing would leave the player standing at the lock.
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
