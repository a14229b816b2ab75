#pragma once
#include "engine/core/Asset.h"

namespace velmo {

// One named flowchart event (the asset's name); raising it wakes the handlers that target this asset.
class MirelEventAsset : public Asset {
public:
    template <class V> void Fields(V& v) { Asset::Fields(v); }
    void RaiseEvent();
};

} // namespace velmo
