#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"
#include "engine/formats/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::TempDir;

namespace {
std::string Read(const std::filesystem::path& p) {
    std::string text, error;
    ReadTextFile(p, text, error);
    return text;
}
} // namespace

TEST(FormatsAtomicFile, ReplacesWholeAndKeepsTheLastGoodFileAsBackup) {
    TempDir dir("atomic");
    auto file = dir.path / "MainData.sav";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, "first", error, true)) << error;
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file))); // nothing to back up yet
    ASSERT_TRUE(AtomicFile::Write(file, "second", error, true)) << error;
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(Read(AtomicFile::BackupPath(file)), "first");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "MainData.sav.tmp"));
}

TEST(FormatsAtomicFile, AFailedWriteReportsAndLeavesTheOldFile) {
    TempDir dir("atomic");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(dir.path / "missing-folder" / "Slot1.sav", "x", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);

    auto file = dir.path / "Slot2.sav";
    ASSERT_TRUE(AtomicFile::Write(file, "kept", error));
    std::filesystem::create_directory(dir.path /
                                      "Slot2.sav.tmp"); // the temp name is taken: the write must fail
    EXPECT_FALSE(AtomicFile::Write(file, "lost", error));
    EXPECT_EQ(Read(file), "kept");
}

TEST(FormatsAtomicFile, DamagedFilesAreSetAsideNeverOverwritten) {
    TempDir dir("atomic");
    auto file = dir.path / "MainData.sav";
    std::string error;
    std::filesystem::path moved;
    for (const char* content : {"bad1", "bad2"}) {
        std::ofstream(file) << content;
        ASSERT_TRUE(AtomicFile::SetAside(file, &moved, error)) << error;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(Read(moved), content);
    }
    EXPECT_EQ(moved.filename(), "MainData.sav.damaged-1");
    EXPECT_TRUE(AtomicFile::Remove(file, error)); // removing what is already gone is fine
}
