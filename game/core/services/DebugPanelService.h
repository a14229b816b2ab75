#pragma once

namespace velmo {

class DebugPanelService {
public:
    static constexpr const char* SERVICE_NAME = "debug panel";
    virtual ~DebugPanelService() = default;

    // While open, the player's interaction and the line advance ignore input.
    virtual bool Active() const = 0;
};

} // namespace velmo
