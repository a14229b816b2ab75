#pragma once
#include "game/dialogue/TextTagToken.h"

#include <string_view>
#include <vector>

namespace velmo {

// Splits a say line into word and tag tokens. A tag is "{" up to the next "}" (no nesting); an unknown tag
// logs "Invalid text tag <inner>" and is dropped. After a clear, leading blanks of the next words go.
class TextTagParser {
public:
    static std::vector<TextTagToken> Tokenize(std::string_view text);
    // The token for a tag's inner text; Invalid when it is no known tag.
    static TextTagToken ParseTag(std::string_view inner);
};

} // namespace velmo
