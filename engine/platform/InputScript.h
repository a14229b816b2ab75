#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmo {

// Scripted input for headless runs, one event a line ('#' starts a comment):
//   FRAME key NAME down|up           SDL key names: Z, Left, Return, Escape, Left Shift
//   FRAME pad BUTTON down|up         SDL controller names: a, b, x, y, start, dpleft, ...
//   FRAME axis NAME VALUE            leftx, lefty, righttrigger, ... VALUE in -1..1
//   FRAME touch X Y down|move|up [FINGER]   X, Y in 0..1 of the screen
//   FRAME finger ID down|move|up X Y        X, Y in pixels of the 640x360 frame from its top-left corner
//                                           (as a screenshot shows them); fingers with other IDs are held
//                                           at once
//   FRAME quit
// Frames count from 1; the events of frame F arrive at the start of frame F.
class InputScript {
public:
    // The frame a finger line's pixels are of.
    static constexpr int FRAME_WIDTH = 640;
    static constexpr int FRAME_HEIGHT = 360;
    // The touch device of finger lines: their x, y are 0..1 of the frame, not of the window, so a window
    // that letterboxes the frame maps them through its frame rectangle.
    static constexpr SDL_TouchID FRAME_TOUCH_ID = -2;

    // False with `error` naming the line when the script is malformed.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::filesystem::path& file, std::string& error);
    const std::vector<SDL_Event>* EventsFor(int64_t frame) const;
    bool Empty() const { return events_.empty(); }

private:
    std::map<int64_t, std::vector<SDL_Event>> events_;
};

} // namespace velmo
