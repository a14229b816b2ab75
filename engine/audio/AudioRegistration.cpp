#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioBank.h"
#include "engine/audio/AudioBankLoader.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldIO.h"
#include "engine/core/TypeRegistry.h"

namespace velmo {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioBank>("AudioBank");
    types.Register<AudioSource>("AudioSource");
    types.Register<AudioEmitter>("AudioEmitter");
    types.Register<AudioListener>("AudioListener");
    types.Register<AudioBankLoader>("AudioBankLoader");

    auto& ops = types.Operations();
    ops.Add("Play", &AudioSource::Play);
    ops.Add("Stop", &AudioSource::Stop);
    ops.Add("SetVolume", &AudioSource::SetVolume);
    ops.Add("Play", &AudioEmitter::Play);
    ops.Add("Stop", &AudioEmitter::Stop);
    ops.Add("SetVolume", &AudioEmitter::SetVolume);
    ops.Add("SetParameter", &AudioEmitter::SetParameter);
    ops.Add("SetEventPath", &AudioEmitter::SetEventPath);
}

} // namespace velmo
