#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

namespace velmo {

// Hands "this voice ended" from the audio thread to the main thread. The audio side only appends under a
// short lock; the main thread swaps the list out once a frame.
class AudioFinishQueue {
public:
    void Post(uint32_t voice);
    void TakeAll(std::vector<uint32_t>& out);

private:
    std::mutex mutex_;
    std::vector<uint32_t> pending_;
};

} // namespace velmo
