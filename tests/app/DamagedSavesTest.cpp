// Damaged and missing save files, for the main file and for a slot: the game starts all the same, a damaged
// file is kept aside, a good backup is put back and used, the log says which, and the next save replaces
// nothing that was recovered or kept.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/flow/FlowRuntime.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveDataFormat.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace velmo;
using velmo::test::CountIn;
using velmo::test::ReadFileText;
using velmo::test::RunCli;
using velmo::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Without printing them: some are 50 MB.
::testing::AssertionResult SameBytes(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the bytes differ (" << a.size() << " and " << b.size() << " bytes)";
}

void Write(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the next line can read or resize
    // the file. Binary mode keeps the bytes exactly as given on each platform.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The opacity works as a marker: the current file gets 7 and the backup 3, so the value read after
// a run tells which copy was used.
std::string MainBytes(int buttonOpacity) {
    VelmoSaveData d;
    d.activeLanguage = "en";
    d.buttonOpacity = buttonOpacity;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(VelmoSaveDataFormat::Encode(d, bytes, error)) << error;
    return std::string(bytes.begin(), bytes.end());
}

// Both slot records carry the key of slot 0, because they are written as Slot0.sav and its backup.
// The scene name makes the two differ in their bytes.
std::string SlotBytes(const std::string& scene) {
    MirelSaveData record(VelmoSaveManager::SlotKey(0), "0.1.0");
    record.saveHistory.savePoint = SavePointData::Create(scene, "1", scene).ToJsonText();
    record.saveHistory.chapter = "1";
    return VelmoSaveManager::SlotJson(record);
}

// Reads through the manager's own parser, so a file that does not parse fails the test here and
// its value is not taken silently.
int MainOpacity(const fs::path& file) {
    VelmoSaveData d;
    std::string error;
    EXPECT_TRUE(VelmoSaveManager::ParseMain(ReadFileText(file), d, error)) << error;
    return d.buttonOpacity;
}

// One kind of save file: its name, how the log names it, a good file and an older good backup, and the
// offset of a byte whose flip breaks the file's structure.
struct Kind {
    std::string file, label, current, backup;
    size_t structuralByte;
};

// What was done to the file: the damaged bytes written (nothing for a folder or a missing file).
struct Damage {
    const char* name;
    // Chooses which of two outcomes the test expects: the backup restored, or a start from nothing
    // with the backup kept aside as well.
    bool backupGood;
    // Runs once the good file is gone and a good backup is in place. A case that writes nothing
    // therefore leaves the file missing, and one that needs a bad backup must overwrite it.
    std::function<void(const fs::path& file, const Kind& kind)> apply;
};

} // namespace

TEST(AppDamagedSaves, TheGameStartsKeepsTheDamageAsideUsesTheBackupAndTheNextSaveLosesNothing) {
    const std::string mainCurrent = MainBytes(7), mainBackup = MainBytes(3);
    const std::string slotCurrent = SlotBytes("Shed"), slotBackup = SlotBytes("Lane");
    // For the slot the byte is the opening quote of a JSON key. Flipping its lowest bit turns 0x22
    // into 0x23, a '#', so the text no longer parses. For the main file it is the byte just before
    // the type name.
    const Kind kinds[] = {
        {"MainData.sav", "The main save file", mainCurrent, mainBackup,
         mainCurrent.find("VelmoSaveData") - 1},
        {"Slot0.sav", "Slot 0", slotCurrent, slotBackup, slotCurrent.find("\"saveHistory\"")},
    };
    // The fixed seed gives the same junk on each run, so a failure can be repeated. The generator
    // is shared, so adding or moving a case changes the bytes of those after it.
    std::mt19937 random(20);
    auto junk = [&](size_t n) {
        std::string s(n, '\0');
        for (char& c : s)
            c = static_cast<char>(random());
        return s;
    };
    const Damage damages[] = {
        {"empty", true, [](const fs::path& f, const Kind&) { Write(f, ""); }},
        {"halved", true,
         [](const fs::path& f, const Kind& k) { Write(f, k.current.substr(0, k.current.size() / 2)); }},
        {"random bytes", true, [&](const fs::path& f, const Kind&) { Write(f, junk(700)); }},
        {"one flipped byte", true,
         [](const fs::path& f, const Kind& k) {
             std::string s = k.current;
             s[k.structuralByte] ^= 0x01;
             Write(f, s);
         }},
        {"a folder in its place", true,
         [](const fs::path& f, const Kind&) {
             fs::create_directory(f);
             // A file inside keeps the folder from being empty, so a plain remove of the path
             // would fail and the folder has to be moved as a whole.
             Write(f / "inside", "x");
         }},
        {"50 MB", true,
         [](const fs::path& f, const Kind& k) {
             Write(f, k.current);
             // Grows a good file to 52,428,800 bytes. Its start stays intact and the added part
             // reads as zeros, so it is the tail and the size that make it bad.
             fs::resize_file(f, 50u << 20);
         }},
        {"missing with a good backup", true, [](const fs::path&, const Kind&) {}},
        {"both damaged", false,
         [&](const fs::path& f, const Kind& k) {
             Write(f, k.current.substr(0, k.current.size() / 2));
             Write(f.string() + ".bak", junk(300));
         }},
    };

    // Two kinds times eight damages make 16 runs, each in a fresh folder, so nothing kept aside by
    // one run can be seen by the next.
    for (const Kind& kind : kinds) {
        for (const Damage& damage : damages) {
            const std::string name = kind.file + ", " + damage.name;
            TempDir dir("damaged-saves");
            const fs::path data = dir.path / "data", file = data / kind.file;
            const fs::path backup = file.string() + ".bak", aside = file.string() + ".damaged";
            const fs::path backupAside = backup.string() + ".damaged";
            fs::create_directories(data);
            // The main pair is written for slot cases too, so that the slot is the only thing
            // wrong in them. For the main file this pair is what the damage then works on.
            Write(data / "MainData.sav", mainCurrent);
            Write(data / "MainData.sav.bak", mainBackup);
            if (kind.file != "MainData.sav") Write(backup, kind.backup);
            std::error_code ec;
            // Takes the good main file away, so that the missing case really has none. For a slot
            // there is nothing at this path yet.
            fs::remove(file, ec);
            damage.apply(file, kind);
            // These are read from the disk before the game runs, since the run moves the damaged
            // file away and may put another in its place.
            const bool missing = !fs::exists(file);
            const bool isFolder = fs::is_directory(file);
            // The empty file also gives an empty string here, so the checks below go by the two
            // flags and not by whether these bytes are empty.
            const std::string damagedBytes = isFolder || missing ? "" : ReadFileText(file);
            const std::string damagedBackup = damage.backupGood ? "" : ReadFileText(backup);

            const fs::path log = dir.path / "run.log";
            ASSERT_EQ(RunCli({"--headless", "--frames", "300", "--data", data.string(), "--cache",
                              (dir.path / "cache").string(), "--log", log.string()}),
                      EXIT_OK)
                << name;
            const std::string text = ReadFileText(log);
            EXPECT_EQ(CountIn(text, "Street reached"), 1u) << name << ": the game did not start\n" << text;

            // The damage is kept as it was found, and said once.
            if (missing) {
                EXPECT_FALSE(fs::exists(aside)) << name;
            } else {
                EXPECT_EQ(CountIn(text, kind.label + " is damaged ("), 1u) << name << "\n" << text;
                EXPECT_EQ(CountIn(text, "kept as '" + kind.file + ".damaged'"), 1u) << name;
                if (isFolder) {
                    EXPECT_TRUE(fs::is_directory(aside)) << name;
                } else {
                    EXPECT_TRUE(SameBytes(ReadFileText(aside), damagedBytes)) << name;
                }
            }

            // The good backup is back in place and in use; with none the game starts from nothing.
            const bool isMain = kind.file == "MainData.sav";
            if (damage.backupGood) {
                // The log must tell the two causes apart: a missing file is restored without a
                // word of damage, while a damaged one has its own line as well.
                const std::string said =
                    missing ? kind.label + " is missing; restored from its backup '" + kind.file + ".bak'"
                            : kind.label + " is restored from its backup '" + kind.file + ".bak'";
                EXPECT_EQ(CountIn(text, said), 1u) << name << "\n" << text;
                EXPECT_TRUE(SameBytes(ReadFileText(file), kind.backup)) << name;
            } else {
                EXPECT_EQ(CountIn(text, kind.label + "'s backup is damaged ("), 1u) << name << "\n" << text;
                EXPECT_TRUE(SameBytes(ReadFileText(backupAside), damagedBackup)) << name;
                EXPECT_NE(text.find(isMain ? "No good main save file ('MainData.sav' or 'MainData.sav.bak')"
                                           : "Slot 0 counts as empty"),
                          std::string::npos)
                    << name << "\n"
                    << text;
            }
            if (isMain) {
                // Without a good copy the first start writes the defaults.
                EXPECT_EQ(MainOpacity(file), damage.backupGood ? 3 : 10) << name;
            } else {
                EXPECT_EQ(CountIn(text, "A saved game waits in slot 0"), damage.backupGood ? 1u : 0u) << name;
            }

            // The next save: the file before it becomes the backup, and what was kept aside stays.
            const std::string before = fs::exists(file) ? ReadFileText(file) : "";
            {
                // A second engine in this process does the save, in a block of its own so that it
                // is gone before the files are compared. The save manager is created after the
                // engine and destroyed before it.
                EngineConfig config;
                config.contentDir = VELMO_CONTENT_DIR;
                config.dataDir = data;
                config.appVersion = "0.1.0";
                Engine engine(config);
                engine.AddModule(std::make_unique<FlowRuntime>());
                VelmoSaveManager& saves = VelmoSaveManager::InitNewInstance();
                if (isMain) {
                    ASSERT_TRUE(saves.SaveMainData()) << name;
                    // Still the value from the start, which shows that the new manager loaded the
                    // file first and did not save defaults over recovered data.
                    EXPECT_EQ(MainOpacity(file), damage.backupGood ? 3 : 10) << name;
                } else {
                    // The new save point names another scene than the backup's "Lane", so the
                    // saved slot differs from the restored one and the backup check below can tell
                    // them apart.
                    RuntimeSaves::History()->savePoint =
                        SavePointData::Create("Street", "1", "Street").ToJsonText();
                    ASSERT_TRUE(saves.SaveSlot(0)) << name;
                }
                VelmoSaveManager::DestroyInstance();
            }
            if (!before.empty()) {
                EXPECT_TRUE(SameBytes(ReadFileText(backup), before)) << name;
            }
            // The damaged bytes must outlive the save too. A folder has no bytes to compare, and a
            // missing file left nothing aside.
            if (!missing && !isFolder) {
                EXPECT_TRUE(SameBytes(ReadFileText(aside), damagedBytes)) << name;
            }
            if (!damage.backupGood) {
                EXPECT_TRUE(SameBytes(ReadFileText(backupAside), damagedBackup)) << name;
            }
        }
    }
}
