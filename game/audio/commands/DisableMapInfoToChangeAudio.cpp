#include "game/audio/commands/DisableMapInfoToChangeAudio.h"

#include "game/core/MapInfo.h"

namespace velmo {

void DisableMapInfoToChangeAudio::OnEnter() {
    if (disableBGM) MapInfo::CanChangeBgm() = false;
    if (disableAmbience) MapInfo::CanChangeAmbience() = false;
    Continue();
}

} // namespace velmo
