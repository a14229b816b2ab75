#include "game/dialogue/commands/OrrinDialogMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Block.h"
#include "engine/flow/CommandLoadContext.h"
#include "engine/flow/Flowchart.h"
#include "game/dialogue/DialogPosition.h"
#include "game/dialogue/OrrinDialogMenuBox.h"

namespace velmo {

std::string OrrinDialogMenu::GetStringId() const {
    const Flowchart* fc = GetFlowchart();
    return "MENU." + (fc ? fc->GetLocalizationId() : std::string()) + "." + std::to_string(ItemId());
}

std::string OrrinDialogMenu::GetSummary() const {
    if (targetBlock.empty()) return "Error: No target block selected";
    if (text.empty()) return "Error: No button text selected";
    return text + " : " + targetBlock;
}

void OrrinDialogMenu::OnLoaded(CommandLoadContext& ctx) {
    if (targetBlock.empty()) ctx.Fail("field 'targetBlock': an option needs a block to start");
    if (!ctx.flowchart.HasBlock(targetBlock))
        ctx.Fail("field 'targetBlock': block '" + targetBlock + "' is not in this flowchart");
}

bool OrrinDialogMenu::IsHidden() const {
    Flowchart* fc = GetFlowchart();
    Block* target = fc ? fc->FindBlock(targetBlock) : nullptr;
    if (hideIfVisited && target && target->ExecutionCount() > 0) return true;
    return hideThisOption.Value();
}

void OrrinDialogMenu::OnEnter() {
    OrrinDialogMenuBox* box = OrrinDialogMenuBox::Instance();
    if (box && !IsHidden()) {
        if (!box->IsShown()) {
            if (positionType == OrrinDialogPositionType::Camera) {
                box->Show(position, false, showPointer);
            } else {
                if (orrinCharacter != OrrinSay::CharSay::Npc && !objectPos.Get())
                    if (GameObject* go = Engine::Get().Scenes().Find(OrrinSay::CharName(orrinCharacter)))
                        objectPos = Ref<GameObject>(go);
                Vec3 p;
                if (GameObject* go = objectPos.Get()) p = DialogPosition::AnchorOf(*go);
                box->Show(Vec2(p.x + position.x, p.y + position.y), true, showPointer);
            }
        }
        Flowchart* fc = GetFlowchart();
        std::string shown = fc ? fc->SubstituteVariables(text) : text;
        Ref<Flowchart> owner(fc);
        std::string target = targetBlock;
        // Weak: a choice of an unloaded flowchart starts nothing.
        box->AddOption(shown, [owner, target] {
            if (Flowchart* f = owner.Get()) f->ExecuteBlock(target);
        });
    }
    Continue();
}

} // namespace velmo
