#pragma once
#include "game/world/commands/SpawnNavigator.h"

namespace velmo {

// Shows Zizo as the navigator, exactly where asked: never with the default offset.
class SpawnNavigatorZizo : public SpawnNavigator {
public:
    template <class V> void Fields(V& v) { SpawnNavigator::Fields(v); }
    std::string GetSummary() const override;

protected:
    NavigatorType ShownType() const override { return NavigatorType::Zizo; }
    bool AddsDefaultOffset() const override { return false; }
};

} // namespace velmo
