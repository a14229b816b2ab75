#pragma once
#include "engine/core/Color.h"

#include <cstdint>
#include <memory>

namespace velmo {

class Sprite;

// One character of a parsed rich text, with the style its tags gave it. Every element counts as one
// character for a reveal by count (spaces, line breaks and inline sprites too).
struct TextElement {
    enum class Kind { Char, Sprite, LineBreak };
    Kind kind = Kind::Char;
    uint32_t codepoint = 0;
    std::shared_ptr<Sprite> sprite;
    bool bold = false;
    bool italic = false;
    // Size: `absolute` when set (> 0), else base * scale + add (nested <size> tags compose).
    float absolute = -1, scale = 1, add = 0;
    bool hasColor = false;
    Color color;
    // <alpha=#xx>, on top of the colour's own alpha.
    float alpha = 1;

    float SizeFor(float base) const { return absolute > 0 ? absolute : base * scale + add; }
    int Style() const { return (bold ? 1 : 0) | (italic ? 2 : 0); }
};

} // namespace velmo
