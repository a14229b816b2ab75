#include "game/audio/commands/ChangeTonvekParameter.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

#include <fmt/format.h>

namespace velmo {

std::string ChangeTonvekParameter::GetSummary() const {
    return fmt::format("{} = {}", paramName, paramVal);
}

void ChangeTonvekParameter::OnEnter() {
    if (changeMainBGM) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->ChangeBGMParameter(paramName, paramVal);
        else
            Log::Warning("{}: no audio manager", Where());
    } else if (AudioEmitter* emitter = nonMainBGMemitter.Get()) {
        emitter->SetParameter(paramName, paramVal);
    } else {
        Log::Warning("{}: no sound emitter set", Where());
    }
    Continue();
}

} // namespace velmo
