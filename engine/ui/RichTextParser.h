#pragma once
#include "engine/ui/TextElement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class Sprite;

// Turns a label's UTF-8 text into styled characters. With rich text on it reads the tags
//   <color=#RRGGBB[AA]> (also #RGB and a few names) ... </color>, <b>...</b>, <i>...</i>,
//   <size=20> / <size=150%> / <size=+2> ... </size>, <alpha=#00> (until the next <alpha> or </alpha>),
//   <sprite name=X> / <sprite name="X"> / <sprite="Set" name="X"> / <sprite index=N>, <br>;
// anything else in angle brackets stays as text. "\n" breaks the line; invalid UTF-8 reads as U+FFFD.
class RichTextParser {
public:
    // The sprite for a tag: set path ("" = the label's own set), name or index (-1 = by name).
    using SpriteLookup =
        std::function<std::shared_ptr<Sprite>(const std::string& set, const std::string& name, int index)>;

    static void Parse(std::string_view text, bool richText, const SpriteLookup& sprites,
                      std::vector<TextElement>& out, std::vector<std::string>* warnings = nullptr);
    // Next code point of `text` from `pos` (advanced); U+FFFD for a bad sequence.
    static uint32_t DecodeUtf8(std::string_view text, size_t& pos);
};

} // namespace velmo
