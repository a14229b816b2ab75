#pragma once

namespace velmo {

class PauseMenuService {
public:
    static constexpr const char* SERVICE_NAME = "pause menu";
    virtual ~PauseMenuService() = default;

    virtual bool IsOpen() const = 0;
    virtual void SetEnableToOpen(bool enable) = 0;
};

} // namespace velmo
