#pragma once
#include <string>

namespace velmo {

// The logical input as the core drives it.
class InputService {
public:
    static constexpr const char* SERVICE_NAME = "input";
    virtual ~InputService() = default;

    // Nothing held or pressed any more (arrival in a room).
    virtual void ClearInputState() = 0;
    // The key bindings from the main file's text (unreadable text gives the defaults).
    virtual void LoadBindings(const std::string& keyBindingData) = 0;
};

} // namespace velmo
