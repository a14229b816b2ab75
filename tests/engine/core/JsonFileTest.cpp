#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmo::test {
namespace {

TEST(CoreTextFile, ReadsAFileAndSaysWhyAnythingElseCannotBeRead) {
    TempDir dir("textfile");
    std::ofstream(dir.path / "a.txt") << "hello";
    std::filesystem::create_directory(dir.path / "folder");
    struct Case {
        std::string name;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {"a.txt", true, ""},
        {"folder", false, "is a folder, not a file"},
        {"missing.txt", false, "cannot open"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_EQ(ReadTextFile(dir.path / c.name, text, error), c.ok) << c.name;
        if (c.ok)
            EXPECT_EQ(text, "hello");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
} // namespace velmo::test
