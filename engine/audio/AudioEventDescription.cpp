#include "engine/audio/AudioEventDescription.h"

#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioSystem.h"

namespace velmo {

const std::string& AudioEventDescription::Path() const {
    static const std::string none;
    return def_ ? def_->path : none;
}

AudioEventInstance AudioEventDescription::CreateInstance() const {
    AudioSystem* a = AudioSystem::Current();
    return a ? a->Create(*this) : AudioEventInstance();
}

} // namespace velmo
