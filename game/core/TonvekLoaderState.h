#pragma once

namespace velmo {

// Set once the boot scene has loaded every audio bank and its sample data.
struct TonvekLoaderState {
    static inline bool TonvekLoaded = false;
};

} // namespace velmo
