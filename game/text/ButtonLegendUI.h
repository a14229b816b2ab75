#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/KeyBindingType.h"
#include "game/text/LocalizationGlobalKey.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/text/LocalizedGlyphex.h"
#include <string>

namespace velmo {

// A button prompt: the key's touch icon and an optional action label.
class ButtonLegendUI : public Component {
public:
    KeyBindingType key = KeyBindingType::Interact;
    Ref<Image> icon;
    Ref<LocalizedGlyphex> actionKeyLabel;
    Ref<GameObject> buttonLabelContainer;
    Ref<TextLabel> buttonLabel;
    std::string labelString;
    bool refreshOnUpdate = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("key", key);
        v("icon", icon);
        v("actionKeyLabel", actionKeyLabel);
        v("buttonLabelContainer", buttonLabelContainer);
        v("buttonLabel", buttonLabel);
        v("labelString", labelString);
        v("refreshOnUpdate", refreshOnUpdate);
    }

    KeyBindingType Key() const { return key; }
    void Show(KeyBindingType k, LocalizationGlobalKey label);
    void Show(KeyBindingType k);
    void Hide();
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override {
        if (refreshOnUpdate) Refresh();
    }
};

} // namespace velmo
