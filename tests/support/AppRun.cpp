#include "support/AppRun.h"

#include "app/App.h"

namespace velmo::test {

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

} // namespace velmo::test
