#pragma once
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace velmo {

// What a text label and a world text share: the text and how it is set.
//  fontSize: in canvas units (world text: text pixels); with enableAutoSizing the largest size between
//    fontSizeMin and fontSizeMax that fits the rectangle.
//  lineSpacing: extra space between lines in hundredths of the font size; characterSpacing in units.
//  spriteAsset: the sheet <sprite name=...> picks from (else the default set, SetDefaultSpriteSet).
//  maxVisibleCharacters: how many characters show (-1 all); the rest keep their places.
struct TextSettings {
    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 16;
    bool enableAutoSizing = false;
    float fontSizeMin = 8;
    float fontSizeMax = 72;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enableWordWrapping = true;
    float lineSpacing = 0;
    float characterSpacing = 0;
    bool richText = true;
    std::shared_ptr<SpriteSheet> spriteAsset;
    int maxVisibleCharacters = -1;

    template <class V> void TextFields(V& v) {
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("enableAutoSizing", enableAutoSizing);
        v("fontSizeMin", fontSizeMin);
        v("fontSizeMax", fontSizeMax);
        v("alignment", alignment);
        v("enableWordWrapping", enableWordWrapping);
        v("lineSpacing", lineSpacing);
        v("characterSpacing", characterSpacing);
        v("richText", richText);
        v("spriteAsset", spriteAsset);
        v("maxVisibleCharacters", maxVisibleCharacters);
        if constexpr (requires { v.Where(); }) CheckTextFields(v.Where());
    }
    void CheckTextFields(const std::string& where) const;

    // The sprite set for labels without their own (the game's button icons).
    static void SetDefaultSpriteSet(std::shared_ptr<SpriteSheet> sheet);
    static const std::shared_ptr<SpriteSheet>& DefaultSpriteSet();
};

} // namespace velmo
