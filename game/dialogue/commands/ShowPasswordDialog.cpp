#include "game/dialogue/commands/ShowPasswordDialog.h"

#include "engine/core/GameObject.h"
#include "engine/flow/CommandLoadContext.h"
#include "engine/flow/Flowchart.h"
#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"
#include "game/dialogue/PasswordDialogBox.h"

namespace velmo {

namespace {
// The box opens this far over the point it is given.
constexpr float RAISE = 0.8f;
} // namespace

std::string ShowPasswordDialog::GetSummary() const {
    if (targetBlockCorrect.empty() || targetBlockWrong.empty()) return "Error: No target block selected";
    return std::to_string(password.Value()) + " : " + targetBlockCorrect + " | " + targetBlockWrong;
}

void ShowPasswordDialog::OnLoaded(CommandLoadContext& ctx) {
    if (targetBlockCorrect.empty()) ctx.Fail("field 'targetBlockCorrect': a code lock needs a block to open");
    if (targetBlockWrong.empty())
        ctx.Fail("field 'targetBlockWrong': a code lock needs a block for a wrong code");
    const std::pair<const char*, const std::string*> blocks[] = {{"targetBlockCorrect", &targetBlockCorrect},
                                                                 {"targetBlockWrong", &targetBlockWrong},
                                                                 {"targetBlockCancel", &targetBlockCancel}};
    for (auto [field, name] : blocks)
        if (!name->empty() && !ctx.flowchart.HasBlock(*name))
            ctx.Fail(std::string("field '") + field + "': block '" + *name + "' is not in this flowchart");
}

void ShowPasswordDialog::OnEnter() {
    PasswordDialogBox* box = PasswordDialogBox::Instance();
    if (!box) {
        // Said once per command, like any missing subsystem.
        Service<CodeLockService>(CommandCaller(*this));
    } else if (!box->IsShown()) {
        Vec2 at = position;
        bool world = true;
        if (GameObject* go = objectPos.Get()) {
            Vec3 p = go->transform.Position();
            at = Vec2(p.x, p.y + RAISE);
        } else if (positionType == OrrinDialogPositionType::Relative) {
            Vec3 p;
            if (auto* player = Service<PlayerService>(CommandCaller(*this)))
                if (GameObject* po = player->Object()) p = po->transform.Position();
            at = Vec2(p.x + position.x, p.y + position.y + RAISE);
        } else if (positionType == OrrinDialogPositionType::Camera) {
            world = false;
        }
        box->Show(password.Value(), variable, GetFlowchart(), targetBlockCorrect, targetBlockWrong, at, world,
                  true, targetBlockCancel);
    }
    Continue();
}

} // namespace velmo
