#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <functional>

namespace velmo {

// The toast panel: an icon and one line that slide in from the left edge of the screen and out again, in
// unscaled time. The panel is anchored at the left edge; its width follows its text.
class NotificationUI : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    Ref<Image> icon;
    Ref<TextLabel> label;
    Ref<RectTransform> rectTransform;
    Vec2 initialPos{0, 0};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("icon", icon);
        v("label", label);
        v("rectTransform", rectTransform);
    }

    void Init();
    // Activates the panel, fits its width to the text, puts it one width outside the left edge and slides
    // it to the edge; then onComplete.
    void AnimateIn(std::function<void()> onComplete);
    // Slides it one width out; then onComplete once, and the panel hides.
    void AnimateOut(std::function<void()> onComplete);

private:
    RectTransform* Panel();
    std::function<void()> onCompleteAction_;
};

} // namespace velmo
