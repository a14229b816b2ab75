#pragma once
#include "engine/flow/Command.h"
#include "game/story/CollectibleItem.h"

#include <memory>

namespace velmo {

// Marks the collectible found; the first find queues its toast.
class AddCollectible : public Command {
public:
    std::shared_ptr<CollectibleItem> collectibleItem;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("collectibleItem", collectibleItem);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
