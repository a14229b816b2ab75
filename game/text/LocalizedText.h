#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "game/text/LocalizationKey.h"

#include <memory>
#include <string>

namespace velmo {

// A label's localised text: the term named by `key`, re-rendered (text, letter case, the language's font
// for the label's role, its size multiplier) when enabled and whenever the language changes.
class LocalizedText : public Component {
public:
    enum class LeterCase { DontChange = 0, Uppercase = 1, Lowercase = 2, Capitalisation = 3 };

    std::shared_ptr<LocalizationKey> key;
    std::string keyString;
    bool autoUpdateText = true;
    LeterCase letterCase = LeterCase::DontChange;
    bool hasInitialized = false;
    float initialFontSize = 0;
    bool IsOverlayText = false;
    bool IsOverlayStory = false;
    bool IsPauseMenu = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("key", key);
        v("keyString", keyString);
        v("autoUpdateText", autoUpdateText);
        v("letterCase", letterCase);
        v("initialFontSize", initialFontSize);
        v("IsOverlayText", IsOverlayText);
        v("IsOverlayStory", IsOverlayStory);
        v("IsPauseMenu", IsPauseMenu);
    }

    void SetKey(std::shared_ptr<LocalizationKey> k);
    float InitialFontSize();
    // The term's text in the active language with its letter case ("" without a key). `rewrite` runs before
    // the case is applied, so tags it adds are never changed.
    std::string GetText(std::string (*rewrite)(const std::string&) = nullptr) const;

    virtual void SetInitialFontSize() = 0;
    virtual void UpdateText() = 0;
    // Writes the text, then re-renders (free text needs autoUpdateText off).
    virtual void SetText(const std::string& text) = 0;

    // Every enabled localised text of the loaded scenes re-renders.
    static void UpdateAll();

protected:
    void OnEnable() override;
};

template <> struct EnumInfo<LocalizedText::LeterCase> {
    static constexpr std::pair<LocalizedText::LeterCase, const char*> values[] = {
        {LocalizedText::LeterCase::DontChange, "DontChange"},
        {LocalizedText::LeterCase::Uppercase, "Uppercase"},
        {LocalizedText::LeterCase::Lowercase, "Lowercase"},
        {LocalizedText::LeterCase::Capitalisation, "Capitalisation"}};
};

} // namespace velmo
