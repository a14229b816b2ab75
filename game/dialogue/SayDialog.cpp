#include "game/dialogue/SayDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/dialogue/Writer.h"

#include <algorithm>

namespace velmo {

void SayDialog::Awake() {
    if (!writer.Get()) {
        if (Writer* w = gameObject()->GetComponentInChildren<Writer>(true)) writer = Ref<Writer>(w);
    }
    if (!canvasGroup.Get()) {
        if (CanvasGroup* g = gameObject()->GetComponentInChildren<CanvasGroup>(true))
            canvasGroup = Ref<CanvasGroup>(g);
    }
    if (CanvasGroup* g = canvasGroup.Get()) g->alpha = 0;
    OnSetUp();
}

void SayDialog::SetCharacterName(const std::string& name) {
    if (TextLabel* l = nameText.Get()) {
        l->SetText(name);
        l->gameObject()->SetActive(!name.empty());
    }
}

void SayDialog::DoSay(const std::string& text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
                      bool stopVoiceover, bool waitForVO, const std::string& voiceOverClip,
                      std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    targetAlpha_ = 1;
    Writer* w = writer.Get();
    if (!w) {
        if (onComplete) onComplete();
        return;
    }
    Ref<SayDialog> self(this);
    const uint64_t line = ++line_;
    // A line cut short by the next one must not fade the dialog that now shows the next one.
    w->Write(text, clearPrevious, waitForInput, stopVoiceover, waitForVO, voiceOverClip,
             [self, line, fadeWhenDone, done = std::move(onComplete)] {
                 if (SayDialog* d = self.Get(); d && fadeWhenDone && d->line_ == line) d->targetAlpha_ = 0;
                 if (done) done();
             });
}

void SayDialog::ForceHide(bool hideImmediately) {
    targetAlpha_ = 0;
    if (hideImmediately) {
        if (CanvasGroup* g = canvasGroup.Get()) g->alpha = 0;
    }
    if (Writer* w = writer.Get()) w->Stop();
    if (hideImmediately) gameObject()->SetActive(false);
}

void SayDialog::Update() {
    UpdateAlpha();
}

void SayDialog::UpdateAlpha() {
    CanvasGroup* g = canvasGroup.Get();
    if (!g) return;
    if (fadeDuration <= 0) {
        g->alpha = targetAlpha_;
        return;
    }
    float step = Time::deltaTime / fadeDuration;
    g->alpha = g->alpha < targetAlpha_ ? std::min(targetAlpha_, g->alpha + step)
                                       : std::max(targetAlpha_, g->alpha - step);
}

} // namespace velmo
