#pragma once
#include "engine/flow/Condition.h"
#include "game/core/InteractionItemObject.h"

#include <memory>

namespace velmo {

// Whether the player carries the item exactly when `owned` is set; never with no item chosen.
class InventoryCondition : public Condition {
public:
    std::shared_ptr<InteractionItemObject> item;
    bool owned = true;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("item", item);
        v("owned", owned);
    }
    std::string GetSummary() const override;

protected:
    bool EvaluateCondition() override;
};

class InventoryIf : public InventoryCondition {};

class InventoryElseIf : public InventoryCondition {
public:
    bool IsElseIf() const override { return true; }
};

} // namespace velmo
