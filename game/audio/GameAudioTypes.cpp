#include "game/audio/GameAudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AnimationCallScript.h"
#include "game/audio/AudioManager.h"
#include "game/audio/FadingAudioSource.h"
#include "game/audio/IndividualTonvekPlay.h"
#include "game/audio/PlayTonvekSound.h"
#include "game/audio/TonvekParameterVolumeModifierFromDistance.h"
#include "game/audio/VelmoMainSoundListener.h"
#include "game/audio/commands/ChangeTonvekAmbienceParameter.h"
#include "game/audio/commands/ChangeTonvekParameter.h"
#include "game/audio/commands/DisableMapInfoToChangeAudio.h"
#include "game/audio/commands/MirelTonvekPlay.h"
#include "game/audio/commands/PlayTonvekSoundEmitter.h"
#include "game/audio/commands/SetTonvekSoundEmitterVolume.h"
#include "game/audio/commands/StopTonvek.h"

namespace velmo {

void RegisterGameAudioTypes(TypeRegistry& types) {
    types.Register<AudioManager>("AudioManager");
    types.Register<VelmoMainSoundListener>("VelmoMainSoundListener");
    types.Register<TonvekParameterVolumeModifierFromDistance>("TonvekParameterVolumeModifierFromDistance");
    types.Register<IndividualTonvekPlay>("IndividualTonvekPlay");
    types.Register<PlayTonvekSound>("PlayTonvekSound");
    types.Register<AnimationCallScript>("animationCallScript");
    types.Register<FadingAudioSource>("FadingAudioSource");

    // Called by scene events and animation events.
    auto& ops = types.Operations();
    ops.Add("PlaySound", &IndividualTonvekPlay::PlaySound);
    ops.Add("PlaySFX", &PlayTonvekSound::PlaySFX);
    ops.Add("playClip", &AnimationCallScript::playClip);
    ops.Add("Fade", &FadingAudioSource::Fade);
    ops.Add("Play", &FadingAudioSource::Play);
    ops.Add("Stop", &FadingAudioSource::Stop);

    types.Register<MirelTonvekPlay>("MirelTonvekPlay");
    types.Register<StopTonvek>("StopTonvek");
    types.Register<ChangeTonvekParameter>("ChangeTonvekParameter");
    types.Register<ChangeTonvekAmbienceParameter>("ChangeTonvekAmbienceParameter");
    types.Register<PlayTonvekSoundEmitter>("PlayTonvekSoundEmitter");
    types.Register<SetTonvekSoundEmitterVolume>("SetTonvekSoundEmitterVolume");
    types.Register<DisableMapInfoToChangeAudio>("DisableMapInfoToChangeAudio");
}

} // namespace velmo
