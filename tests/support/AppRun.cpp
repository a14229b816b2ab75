#include "support/AppRun.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace velmo::test {

std::string ReadFileText(const std::filesystem::path& file) {
    std::string text, error;
    ReadTextFile(file, text, error);
    return text;
}

int RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "velmo");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return RunVelmo(static_cast<int>(argv.size()), argv.data());
}

size_t CountIn(const std::string& log, const std::string& text) {
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
        ++n;
    return n;
}

std::string FirstOutOfOrder(const std::string& log, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& t : texts) {
        const size_t found = log.find(t, at);
        if (found == std::string::npos) return t;
        at = found;
    }
    return {};
}

ColourExtent FindColour(const FrameBuffer& f, uint32_t argb) {
    ColourExtent e;
    for (int y = 0; y < f.Height(); ++y)
        for (int x = 0; x < f.Width(); ++x)
            if (f.At(x, y) == argb) {
                ++e.count;
                e.minX = std::min(e.minX, x);
                e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y);
                e.maxY = std::max(e.maxY, y);
            }
    return e;
}

} // namespace velmo::test
