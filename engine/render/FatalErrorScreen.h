#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class FrameBuffer;

// The plain screen the program shows instead of the game when the content is broken beyond running on:
// what went wrong and where the log is, in the built-in font (the content's fonts may be the broken part).
class FatalErrorScreen {
public:
    static constexpr uint32_t BACKGROUND = 0xFF1C1C24;
    static constexpr uint32_t TITLE_COLOUR = 0xFFFFC857;
    static constexpr uint32_t TEXT_COLOUR = 0xFFF2F2F2;
    static constexpr uint32_t HINT_COLOUR = 0xFFA0A0B0;
    static constexpr const char* TITLE = "The game cannot go on: its content is broken.";

    // `logFile` empty: the log went to the console only.
    static void Draw(FrameBuffer& frame, const std::string& message, const std::string& logFile);
    // `text` broken at spaces (and inside words longer than a line) into lines of at most `width`
    // characters.
    static std::vector<std::string> Wrap(std::string_view text, int width);
};

} // namespace velmo
