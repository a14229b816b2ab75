#pragma once
// Running the velmo program inside the test process, and reading what its log says.
#include <string>
#include <vector>

namespace velmo::test {

// RunVelmo with these arguments (the program name is added in front); returns its exit code.
int RunCli(std::vector<std::string> args);

// How often `text` occurs in `log`.
size_t CountIn(const std::string& log, const std::string& text);

// The first of `texts` that is missing from `log` or comes before the one listed ahead of it; "" when all
// appear in this order (other lines between them are fine).
std::string FirstOutOfOrder(const std::string& log, const std::vector<std::string>& texts);

} // namespace velmo::test
