#include "engine/audio/AudioFinishQueue.h"

namespace velmo {

void AudioFinishQueue::Post(uint32_t voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(voice);
}

void AudioFinishQueue::TakeAll(std::vector<uint32_t>& out) {
    std::vector<uint32_t> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(pending_);
    }
    out.insert(out.end(), taken.begin(), taken.end());
}

} // namespace velmo
