#pragma once
#include <span>
#include <string>
#include <string_view>

namespace velmo {

// The sorting layers, back to front. A fixed list, so every scene and template agrees on the order; a
// renderer names its layer in content ("sortingLayer": "Characters"). The last, "Cover", is for what
// hides the screen (a transition's eyelids): the renderer draws it over every canvas (see Renderer).
class SortingLayers {
public:
    static std::span<const char* const> Names();
    // -1 when the name is not a layer.
    static int IndexOf(std::string_view name);
    static int DefaultIndex();
    static int CoverIndex();
    // Throws ContentError naming `where` when `name` is not a layer.
    static void Check(const std::string& name, const std::string& where);
};

} // namespace velmo
