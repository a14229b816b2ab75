#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/ui/TextLabel.h"
#include <string>

namespace velmo {

// Gives a free-text label the active language's font for its role (the text itself is not localised).
class LocalizedTextUtility : public Component {
public:
    bool IsOverlayText = false;
    bool IsPauseMenu = false;
    Ref<TextLabel> targetGlyphex;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("IsOverlayText", IsOverlayText);
        v("IsPauseMenu", IsPauseMenu);
        v("targetGlyphex", targetGlyphex);
    }
    void UpdateTextFont();
    void SetText(const std::string& text);
};

} // namespace velmo
