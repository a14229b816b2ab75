#pragma once

namespace velmo {

// The on-screen touch buttons.
class TouchOverlayService {
public:
    static constexpr const char* SERVICE_NAME = "touch overlay";
    virtual ~TouchOverlayService() = default;

    virtual void SetVisible(bool visible) = 0;
    // Forget which buttons code asked for this frame.
    virtual void ClearAskedMarks() = 0;
    // Every button released and back to its start state (a loaded save).
    virtual void ResetButtons() = 0;
};

} // namespace velmo
