#pragma once
#include "engine/core/EngineModule.h"

#include <cstdint>
#include <string>

namespace velmo {

// A short line over the bottom of the frame for a few seconds ("The game could not be saved."), in the
// built-in font at a size a phone shows readably, drawn after everything else. Its time runs in real
// time, so a paused game still shows it and lets it go.
class ScreenNotice : public EngineModule {
public:
    static constexpr float DEFAULT_SECONDS = 4;
    static constexpr uint32_t BOX_COLOUR = 0xFF14141C;
    static constexpr uint32_t TEXT_COLOUR = 0xFFFFFFFF;

    const char* Name() const override { return "ScreenNotice"; }
    void AfterRoutines(float scaledDelta, float unscaledDelta) override;
    void Render(FrameTarget& frame) override;

    static ScreenNotice* Current();
    // Replaces the notice shown, if any.
    void Show(std::string text, float seconds = DEFAULT_SECONDS);
    // Empty when none is shown.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    float remaining_ = 0;
};

} // namespace velmo
