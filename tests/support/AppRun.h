#pragma once
// Running the velmo program inside the test process, and reading what its log says.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmo {
class FrameBuffer;
}

namespace velmo::test {

// RunVelmo with these arguments (the program name is added in front); returns its exit code.
int RunCli(std::vector<std::string> args);

// A file's text; "" when it cannot be read (a test then fails on what the text lacks).
std::string ReadFileText(const std::filesystem::path& file);

// How often `text` occurs in `log`.
size_t CountIn(const std::string& log, const std::string& text);

// The first of `texts` that is missing from `log` or comes before the one listed ahead of it; "" when all
// appear in this order (other lines between them are fine).
std::string FirstOutOfOrder(const std::string& log, const std::vector<std::string>& texts);

// Where exactly this colour (0xAARRGGBB) shows in a frame: how many pixels and their bounding box.
struct ColourExtent {
    int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
ColourExtent FindColour(const FrameBuffer& frame, uint32_t argb);

} // namespace velmo::test
