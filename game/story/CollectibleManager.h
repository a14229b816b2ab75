#pragma once
#include "game/story/CollectibleItem.h"
#include "game/story/CollectibleLibrary.h"

#include <memory>
#include <string>

namespace velmo {

// The collectibles found in this play-through; each is found once, and the first find queues its toast.
class CollectibleManager {
public:
    // Loads the catalogue "CollectibleLibrary" (start-up); none is fine for content without collectibles.
    static void Init();
    static CollectibleLibrary* Library();
    static void AddCollectible(const std::string& name);
    static void AddCollectible(const CollectibleItem* item);
};

} // namespace velmo
