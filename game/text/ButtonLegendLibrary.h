#pragma once
#include "engine/core/Asset.h"
#include "engine/input/PadControl.h"
#include "engine/render/SpriteSheet.h"
#include "game/core/KeyBindingType.h"
#include "game/text/GamepadButtonData.h"
#include "game/text/KeyboardKeyData.h"
#include "game/text/MobileButtonData.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

// The button icons of every device; entries are found by their asset names.
class ButtonLegendLibrary : public Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ButtonLegendLibrary";

    std::shared_ptr<velmo::Sprite> keyboardBaseIcon;
    // The rich-text sprite set of the inline button icons ("Mobile_" + each button), made the default of
    // every label.
    std::shared_ptr<SpriteSheet> glyphSpriteSet;
    std::vector<std::shared_ptr<KeyboardKeyData>> keyboardKeyDatas;
    std::vector<std::shared_ptr<GamepadButtonData>> gamepadButtonDatas;
    std::vector<std::shared_ptr<MobileButtonData>> mobileButtonDatas;

    KeyboardKeyData* GetKeyboardKeyData(const std::string& keyName) const {
        return Named(keyboardKeyDatas, keyName);
    }
    GamepadButtonData* GetGamepadButtonData(PadControl control) const {
        return Named(gamepadButtonDatas, EnumName(control));
    }
    MobileButtonData* GetMobileButtonData(KeyBindingType type) const {
        return Named(mobileButtonDatas, EnumName(type));
    }

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("keyboardBaseIcon", keyboardBaseIcon);
        v("glyphSpriteSet", glyphSpriteSet);
        v("keyboardKeyDatas", keyboardKeyDatas);
        v("gamepadButtonDatas", gamepadButtonDatas);
        v("mobileButtonDatas", mobileButtonDatas);
    }

private:
    template <class T> static T* Named(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
        for (auto& e : list)
            if (e && e->Name() == name) return e.get();
        return nullptr;
    }
};

} // namespace velmo
