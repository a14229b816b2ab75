#pragma once
#include "game/core/KeyBindingType.h"
#include "game/core/VelmoMainManager.h"
#include "game/text/ButtonLegendLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

class InputBinding;

// Turns inline button tags ("<ButtonInteract>") into the rich-text sprite tags of the touch icons
// ("<sprite name=Mobile_Interact>") and supplies the icons of the prompt widget.
class ButtonLegendManager {
public:
    static constexpr const char* ICON_RESOURCE_PATH = "ControlUI";

    static ButtonLegendManager& Instance();

    std::vector<std::string> keyCodeLookupTexts;
    std::shared_ptr<ButtonLegendLibrary> library;

    // Exact, case-sensitive replacement of every known tag; unknown tags stay.
    std::string ReplaceButtonTagInString(std::string text) const;
    static std::string GetButtonGlyphexTag(KeyBindingType type);
    std::shared_ptr<Sprite> GetMobileButtonSprite(KeyBindingType type) const;
    static std::string GetControllerButtonName(const InputBinding& binding,
                                               VelmoMainManager::Platform platform);
    std::shared_ptr<Sprite> GetControllerButtonSprite(const InputBinding& binding,
                                                      VelmoMainManager::Platform platform) const;

private:
    ButtonLegendManager();
};

} // namespace velmo
