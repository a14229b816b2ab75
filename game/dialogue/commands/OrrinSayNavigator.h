#pragma once
#include "game/core/NavigatorType.h"
#include "game/dialogue/commands/BaseOrrinSay.h"

namespace velmo {

// A say line of a navigator character, from the navigator's place, with its talk animation.
class OrrinSayNavigator : public BaseOrrinSay {
public:
    NavigatorType navigatorType = NavigatorType::None;
    int animationEnumIndex = 0;

    template <class V> void Fields(V& v) {
        BaseOrrinSay::Fields(v);
        v("navigatorType", navigatorType);
        v("animationEnumIndex", animationEnumIndex);
    }

    Color GetDialogBoxColor() const override;
    std::string GetSummary() const override;
    std::string GetDescription() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
