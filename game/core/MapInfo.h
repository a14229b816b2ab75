#pragma once

namespace velmo {

// A room's settings. For now only the two switches that audio commands clear to keep the music or the
// ambience across rooms; the room set-up adds the room's own fields here.
class MapInfo {
public:
    // A room may change the level music / ambience. Every scene-change request sets both again.
    static inline bool CAN_CHANGE_BGM = true;
    static inline bool CAN_CHANGE_AMBIENCE = true;
};

} // namespace velmo
