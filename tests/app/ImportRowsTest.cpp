// `velmo import-rows`, the author's import of a dialogue spreadsheet, run as the program: what it writes,
// what it says, and its exit codes (0 written, 1 command line or files, 2 rows that cannot be imported).
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::RunCli;

// Runs the importer through RunCli against one output path that the steps share, so their order
// matters: the Greeting import creates the file, the refused Companions import must leave it
// alone, and the Windows import then replaces it. The JSON is read back after each successful
// import and spot-checked by index. A table of failing command lines closes the test, checked by
// exit code alone.
TEST(AppImportRows, WritesTheFlowchartOrSaysWhichRowsCannotBeImported) {
    test::TempDir dir("import-rows");
    const auto rows = test::FixtureDir("dialogue-rows");
    const std::string out = (dir.path / "Greeting.json").string();
    const std::string scene = (test::FixtureDir("dialogue-lock") / "Scenes" / "Lock.json").string();
    ASSERT_EQ(RunCli({"import-rows", (rows / "Greeting.csv").string(), out, "--scene", scene}), EXIT_OK);
    nlohmann::json flowchart;
    std::string error;
    ASSERT_TRUE(ReadJsonFile(out, flowchart, error)) << error;
    EXPECT_EQ(flowchart["type"], "Flowchart");
    EXPECT_EQ(flowchart["localizationId"], "Greeting") << "named after the sheet";
    EXPECT_EQ(flowchart["blocks"].size(), 2u);
    EXPECT_EQ(flowchart["blocks"][0]["commands"][3]["storyText"], "She said \"hi\".");
    EXPECT_EQ(flowchart["blocks"][1]["commands"][1]["expressionBalloon"], "exclamation2");

    // The companions' lines are refused by row, and the earlier output stays as it was.
    const std::string before = test::ReadFileText(out);
    // Given the same output path on purpose: a run that truncated or partly wrote the file before
    // refusing the rows would fail the byte comparison below.
    ASSERT_EQ(RunCli({"import-rows", (rows / "Companions.csv").string(), out}), EXIT_CONTENT);
    EXPECT_EQ(test::ReadFileText(out), before);

    ASSERT_EQ(RunCli({"import-rows", (rows / "Windows.csv").string(), out, "--id", "Multi"}), EXIT_OK);
    ASSERT_TRUE(ReadJsonFile(out, flowchart, error)) << error;
    // The option wins over the sheet's name, which would have given "Windows".
    EXPECT_EQ(flowchart["localizationId"], "Multi");
    EXPECT_EQ(flowchart["blocks"][0]["commands"][0]["storyText"], "Two\nlines");
    EXPECT_EQ(flowchart["blocks"][0]["commands"][0]["facingLeft"], false);

    struct Case {
        std::vector<std::string> args;
        int exit;
    };
    // A scene file that exists but holds CSV counts as bad content, while a missing one is a usage
    // error. The last row names the input as its own output, spelled with an extra "." so that
    // comparing the two path strings would not catch it.
    const Case cases[] = {
        {{"import-rows"}, EXIT_USAGE},
        {{"import-rows", (rows / "Greeting.csv").string()}, EXIT_USAGE},
        {{"import-rows", (dir.path / "missing.csv").string(), out}, EXIT_USAGE},
        {{"import-rows", dir.path.string(), out}, EXIT_USAGE},
        {{"import-rows", (rows / "Greeting.csv").string(), out, "--scene", (dir.path / "none.json").string()},
         EXIT_USAGE},
        {{"import-rows", (rows / "Greeting.csv").string(),
          (dir.path / "no" / "such" / "folder.json").string()},
         EXIT_USAGE},
        {{"import-rows", (rows / "Greeting.csv").string(), out, "--scene", (rows / "Greeting.csv").string()},
         EXIT_CONTENT},
        {{"import-rows", (rows / "Greeting.csv").string(), (rows / "." / "Greeting.csv").string()},
         EXIT_USAGE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCli(c.args), c.exit) << c.args.size() << " " << c.args.back();
}
