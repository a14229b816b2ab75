#pragma once
#include "engine/audio/AudioEventDef.h"

#include <memory>
#include <string>

namespace velmo {

class AudioEventInstance;

// An event as a loaded bank describes it; makes instances without a lookup by path each time.
class AudioEventDescription {
public:
    AudioEventDescription() = default;
    explicit AudioEventDescription(std::shared_ptr<const AudioEventDef> def) : def_(std::move(def)) {}

    bool IsValid() const { return def_ != nullptr; }
    const std::string& Path() const;
    AudioGuid Id() const { return def_ ? def_->guid : AudioGuid{}; }
    bool IsOneShot() const { return def_ && !def_->loop; }
    bool IsSpatial() const { return def_ && def_->spatial; }
    // Inert when the description is empty or the audio system is gone.
    AudioEventInstance CreateInstance() const;
    const std::shared_ptr<const AudioEventDef>& Def() const { return def_; }

private:
    std::shared_ptr<const AudioEventDef> def_;
};

} // namespace velmo
