#include "engine/render/SortingLayers.h"

#include "engine/core/ContentError.h"

namespace velmo {

namespace {
constexpr const char* LAYERS[] = {"Background", "Midground", "Default", "Characters",
                                  "Foreground", "Effects",   "Overlay", "Cover"};
}

std::span<const char* const> SortingLayers::Names() {
    return LAYERS;
}

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < std::size(LAYERS); ++i)
        if (name == LAYERS[i]) return static_cast<int>(i);
    return -1;
}

int SortingLayers::DefaultIndex() {
    return 2;
}

int SortingLayers::CoverIndex() {
    return static_cast<int>(std::size(LAYERS)) - 1;
}

void SortingLayers::Check(const std::string& name, const std::string& where) {
    if (IndexOf(name) >= 0) return;
    std::string all;
    for (const char* n : LAYERS)
        all += std::string(all.empty() ? "" : ", ") + n;
    throw ContentError(where + ": field 'sortingLayer': unknown sorting layer '" + name +
                       "' (one of: " + all + ")");
}

} // namespace velmo
