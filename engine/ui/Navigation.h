#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"

namespace velmo {

class Selectable;

// How a move event leaves a selectable: Automatic picks the nearest interactable selectable in that
// direction; Horizontal / Vertical do so only on that axis; Explicit follows the named neighbours.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    template <class V> void Fields(V& v) {
        v("mode", mode);
        v("selectOnUp", selectOnUp);
        v("selectOnDown", selectOnDown);
        v("selectOnLeft", selectOnLeft);
        v("selectOnRight", selectOnRight);
    }
};

template <> struct EnumInfo<Navigation::Mode> {
    static constexpr std::pair<Navigation::Mode, const char*> values[] = {
        {Navigation::Mode::None, "None"},
        {Navigation::Mode::Horizontal, "Horizontal"},
        {Navigation::Mode::Vertical, "Vertical"},
        {Navigation::Mode::Automatic, "Automatic"},
        {Navigation::Mode::Explicit, "Explicit"}};
};

} // namespace velmo
