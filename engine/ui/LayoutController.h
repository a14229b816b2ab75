#pragma once

namespace velmo {

// A component that sets rectangles: layout groups (their children) and size fitters (their own).
// Called top-down, widths for a whole tree before heights.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace velmo
