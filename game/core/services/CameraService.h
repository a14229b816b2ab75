#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"

namespace velmo {

// The main camera as rooms, scene changes and save points move it.
class CameraService {
public:
    static constexpr const char* SERVICE_NAME = "camera";
    virtual ~CameraService() = default;

    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    // Horizontal limits of the room.
    virtual void SetBounds(float minX, float maxX) = 0;
    virtual void SetToTrackPlayer() = 0;
    virtual void CenterCameraToPlayerImmediately() = 0;
    // The eye-closing cover of a gate change, run on the camera; wait for the handle.
    virtual RoutineHandle StartCloseEyeTransition(float time) = 0;
    virtual void OpenEyeTransition() = 0;
    // The dialogue fader cleared at once.
    virtual void ClearDialogueFader() = 0;
    // Back to the start of a new game.
    virtual void Reset() = 0;
};

} // namespace velmo
