#pragma once
#include "game/core/GameContext.h"

namespace velmo {

// Whether the audio banks and their sample data are loaded (set by whoever loaded them: the boot scene's
// loader, or the audio manager when the game starts from another scene).
struct TonvekLoaderState {
    bool tonvekLoaded = false;

    static bool& Loaded() { return GameState<TonvekLoaderState>().tonvekLoaded; }
};

} // namespace velmo
