#pragma once

namespace velmo {

class PauseMenuService {
public:
    static constexpr const char* SERVICE_NAME = "pause menu";
    virtual ~PauseMenuService() = default;

    virtual bool IsOpen() const = 0;
    virtual void SetEnableToOpen(bool enable) = 0;
    virtual bool EnableToOpen() const = 0;
    // Whether Open would open the menu now.
    virtual bool CanBeOpened() const = 0;
    virtual void Open() = 0;
};

} // namespace velmo
