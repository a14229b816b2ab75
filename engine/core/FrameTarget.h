#pragma once

namespace velmo {

// What the modules draw into each frame. The engine holds it and hands it to every module's Render; core
// knows only its size, the pixels belong to engine/render (FrameBuffer, set by AddEngineModules).
class FrameTarget {
public:
    virtual ~FrameTarget() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

protected:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = default;
    FrameTarget& operator=(const FrameTarget&) = default;
};

} // namespace velmo
