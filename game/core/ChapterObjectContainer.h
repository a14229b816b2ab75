#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Holds the scene objects of one chapter: a scene change switches it on only in that chapter.
class ChapterObjectContainer : public Component {
public:
    int chapter = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("chapter", chapter);
    }
};

} // namespace velmo
