#include "game/dialogue/commands/BaseOrrinSay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/flow/Block.h"
#include "engine/flow/CustomTag.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/services/CompanionService.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/DialogPosition.h"
#include "game/dialogue/Writer.h"
#include "game/text/ButtonLegendManager.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

namespace {
bool PlayableState(const std::string& s) {
    return !s.empty() && s != "sameAsPrevious";
}
} // namespace

std::string BaseOrrinSay::GetQuorlLocID() const {
    const Flowchart* fc = GetFlowchart();
    return (fc ? LocalizationManager::GetQuorlLocID(*fc) : std::string()) + "/" + GetStringId();
}

std::string BaseOrrinSay::PrepareText() const {
    // Custom tags first: their replacements may hold variables and button tags.
    std::string text = CustomTag::ReplaceCustomTags(storyText);
    if (const Flowchart* fc = GetFlowchart()) text = fc->SubstituteVariables(text);
    return ButtonLegendManager::Instance().ReplaceButtonTagInString(text);
}

void BaseOrrinSay::OnLineDone() {
    if (Animator* a = anim.Get(); a && PlayableState(animationEndName)) a->Play(animationEndName, 0, 0);
    if (IsExecuting()) Continue();
}

void BaseOrrinSay::OnStopExecuting() {
    ++lineSerial_;
}

void BaseOrrinSay::StartSay(const std::shared_ptr<VelmoCharacterName>& identity) {
    // 1. The balloon.
    if (!dialogBox.Get()) dialogBox = Ref<DialogBox>(DialogBox::MainDialogBox());
    DialogBox* balloon = dialogBox.Get();
    SayDialog::SetActiveSayDialog(balloon);
    // 2-3. The talk pose shows in this frame.
    if (!anim.Get() && charPos.Get()) anim = Ref<Animator>(charPos.Get()->GetComponent<Animator>());
    if (Animator* a = anim.Get(); a && PlayableState(animationName)) {
        a->Play(animationName, 0, 0);
        a->Update(0);
    }
    // 4. Shown often enough already.
    if (!showAlways && executionCount_ >= showCount) {
        OnLineDone();
        return;
    }
    ++executionCount_;
    if (!balloon) {
        Continue();
        return;
    }
    balloon->gameObject()->SetActive(true);
    // 6-8. Text, name, log.
    std::string text = PrepareText();
    std::shared_ptr<VelmoCharacterName> who = identity;
    GlobalFlowchart* global = GlobalFlowchart::Existing();
    if (GlobalVariableLibrary::Instance()->general_chapter->RuntimeValue() == 0) who = nullptr;
    std::string name = who ? who->GetName() : std::string();
    if (global) global->AddLogDialog(GetQuorlLocID(), who ? who->Name() : std::string());
    // 9. The balloon types it; the callback is weak, a line of an unloaded flowchart ends into nothing. A
    // line of another flowchart still on the balloon is cut short: its block goes on at the end of the frame.
    Flowchart* mine = GetFlowchart();
    if (Writer* w = balloon->writer.Get(); w && w->IsWriting())
        if (Flowchart* other = balloon->LineFlowchart(); other && other != mine)
            Log::Warning(
                "Say line of flowchart '{}' (block '{}') took the balloon from a line of flowchart '{}', "
                "which ends at the end of this frame",
                mine ? mine->GetName() : std::string(), ParentBlock() ? ParentBlock()->Name() : "",
                other->GetName());
    balloon->SetLineFlowchart(mine);
    Ref<BaseOrrinSay> self(this);
    uint64_t serial = ++lineSerial_;
    balloon->Say(name, text, !extendPrevious, waitForClick, fadeWhenDone, true, false, voiceOverClip,
                 [self, serial] {
                     BaseOrrinSay* c = self.Get();
                     if (c && c->lineSerial_ == serial) c->OnLineDone();
                 });
    // 10-12. Placement.
    if (useNavitorOrFollowerAsPos) {
        auto* companions = FindService<CompanionService>();
        GameObject* companion = companions ? companions->NavigatorObject() : nullptr;
        if (!companion && companions) companion = companions->FollowerObject();
        if (companion)
            charPos = Ref<GameObject>(companion);
        else
            Log::Warning("{}: no navigator or follower is shown to speak from", Where());
    }
    GameObject* speaker = charPos.Get();
    if (speaker) {
        Vec3 p = DialogPosition::AnchorOf(*speaker);
        balloon->SetWorldPosition(Vec2(p.x + customPosition.x, p.y + customPosition.y));
        if (setCharDirection)
            if (SpriteRenderer* sr = speaker->GetComponent<SpriteRenderer>()) sr->flipX = facingLeft;
    }
    if (camPosition) balloon->SetCamPosition(customPosition);
    // 13. Balloon state for this line.
    balloon->lockPosition = lockPosition;
    balloon->UpdatePosition(clampPosition);
    balloon->pointerShouldbeVisible = showPointer;
    balloon->SetColor(GetDialogBoxColor());
    balloon->AnimateIn();
    // 14.
    if (completeImmediately)
        if (Writer* w = balloon->writer.Get()) w->OnNextLineEvent();
}

} // namespace velmo
