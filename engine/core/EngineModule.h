#pragma once

namespace velmo {

class FrameTarget;

// A service that takes part in the frame (platform events, input, physics, tweens, rendering, audio).
// Modules run in the order they were added, each phase in the frame order documented on Engine.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual const char* Name() const = 0;

    // Platform events (window, keys, pads, touches) for this frame.
    virtual void PumpEvents() {}
    // After events: turn raw events into this frame's input state.
    virtual void UpdateInput() {}
    // Once per fixed step, after every component's FixedUpdate (physics motion and contacts).
    virtual void FixedStep(float /*fixedDelta*/) {}
    // After routines, before LateUpdate (tweens).
    virtual void AfterRoutines(float /*scaledDelta*/, float /*unscaledDelta*/) {}
    // Draws into the frame, in module order, after LateUpdate.
    virtual void Render(FrameTarget& /*frame*/) {}
    // Last thing in the frame, after destroys and scene operations.
    virtual void EndFrame() {}
};

} // namespace velmo
