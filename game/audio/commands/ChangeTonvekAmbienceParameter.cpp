#include "game/audio/commands/ChangeTonvekAmbienceParameter.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

#include <fmt/format.h>

namespace velmo {

std::string ChangeTonvekAmbienceParameter::GetSummary() const {
    return fmt::format("{} = {}", paramName, paramVal);
}

void ChangeTonvekAmbienceParameter::OnEnter() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->ChangeAmbienceParameter(paramName, paramVal);
    else
        Log::Warning("{}: no audio manager", Where());
    Continue();
}

} // namespace velmo
