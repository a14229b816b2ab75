#pragma once

namespace velmo {

// Whether the audio banks and their sample data are loaded (set by whoever loaded them: the boot scene's
// loader, or the audio manager when the game starts from another scene).
struct TonvekLoaderState {
    static inline bool TonvekLoaded = false;
};

} // namespace velmo
