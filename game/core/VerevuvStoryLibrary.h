#pragma once
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

// The fairy-tale pages: one picture per page; their number is the number of pages a play-through can
// unlock. `desc` is the writers' note per page; the shown text comes from localisation.
class VerevuvStoryLibrary : public Asset {
public:
    std::vector<std::string> desc;
    std::vector<std::shared_ptr<Sprite>> imageArr;

    int PageCount() const { return static_cast<int>(imageArr.size()); }

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("desc", desc);
        v("imageArr", imageArr);
    }
};

} // namespace velmo
