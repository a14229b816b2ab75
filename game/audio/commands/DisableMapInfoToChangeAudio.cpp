#include "game/audio/commands/DisableMapInfoToChangeAudio.h"

#include "game/core/MapInfo.h"

namespace velmo {

void DisableMapInfoToChangeAudio::OnEnter() {
    if (disableBGM) MapInfo::CAN_CHANGE_BGM = false;
    if (disableAmbience) MapInfo::CAN_CHANGE_AMBIENCE = false;
    Continue();
}

} // namespace velmo
