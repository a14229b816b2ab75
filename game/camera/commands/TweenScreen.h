#pragma once
#include "engine/core/Color.h"
#include "engine/core/EnumInfo.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmo {

// Tints one of the camera's two full-screen layers: the dialogue fader below the balloons or the screen
// overlay above them, from its colour (or fromColor) to toColor, alpha included.
class TweenScreen : public Command {
public:
    enum class MODE { belowDialog = 0, aboveDialog = 1 };

    float time = 0.3f;
    Ease ease = Ease::Linear;
    bool setFromColor = false;
    Color fromColor{0, 0, 0, 0};
    Color toColor{0, 0, 0, 1};
    bool waitForCompletion = false;
    MODE layerMode = MODE::belowDialog;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("time", time);
        v("ease", ease);
        v("setFromColor", setFromColor);
        v("fromColor", fromColor);
        v("toColor", toColor);
        v("waitForCompletion", waitForCompletion);
        v("layerMode", layerMode);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<TweenScreen::MODE> {
    static constexpr std::pair<TweenScreen::MODE, const char*> values[] = {
        {TweenScreen::MODE::belowDialog, "belowDialog"},
        {TweenScreen::MODE::aboveDialog, "aboveDialog"},
    };
};

} // namespace velmo
