#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/flow/Flowchart.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/dialogue/Writer.h"
#include <cstdint>
#include <functional>
#include <string>

namespace velmo {

// Shows say lines: a name label, a writer typing the story text, and a canvas group that fades towards
// its target alpha. One is the active say dialog that say commands use.
class SayDialog : public Component {
public:
    Ref<TextLabel> nameText;
    Ref<Writer> writer;
    Ref<CanvasGroup> canvasGroup;
    float fadeDuration = 0.25f;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("nameText", nameText);
        v("writer", writer);
        v("canvasGroup", canvasGroup);
        v("fadeDuration", fadeDuration);
    }

    static SayDialog* ActiveSayDialog() { return active_.Get(); }
    static void SetActiveSayDialog(SayDialog* d) { active_ = d ? Ref<SayDialog>(d) : Ref<SayDialog>(); }

    void SetCharacterName(const std::string& name);
    // Types the text; calls onComplete when the line is done (after the player's advance when asked).
    void DoSay(const std::string& text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
               bool stopVoiceover, bool waitForVO, const std::string& voiceOverClip,
               std::function<void()> onComplete);
    // The writer stops (the line ends), the dialog fades out; immediately: switched off at once.
    void ForceHide(bool hideImmediately);
    float TargetAlpha() const { return targetAlpha_; }
    // The flowchart whose line the dialog shows (the say commands tell it), so a line that takes over a
    // busy dialog can name the one it cuts short.
    Flowchart* LineFlowchart() const { return lineFlowchart_.Get(); }
    void SetLineFlowchart(Flowchart* f) { lineFlowchart_ = f ? Ref<Flowchart>(f) : Ref<Flowchart>(); }
    void SetTargetAlpha(float a) { targetAlpha_ = a; }

protected:
    void Awake() override;
    void Update() override;
    virtual void OnSetUp() {}
    virtual void UpdateAlpha();

    float targetAlpha_ = 0;

private:
    uint64_t line_ = 0;
    Ref<Flowchart> lineFlowchart_;
    static inline Ref<SayDialog> active_;
};

} // namespace velmo
