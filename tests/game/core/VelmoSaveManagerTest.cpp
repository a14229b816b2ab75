#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/formats/AtomicFile.h"
#include "game/core/RecordJson.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveDataFormat.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Inside the project namespace, so the fixture's name hides the flowchart runtime's SaveManager.
namespace velmo::test {
namespace {
// A headless engine whose data folder is a fresh temp folder.
struct SaveManager : ::testing::Test {
    TempDir data{"save"};
    std::unique_ptr<Engine> engine;
    SaveHistory* history = nullptr; // the flowchart runtime's, which a slot save copies
    SaveManager() {
        EngineConfig config;
        config.contentDir = velmo::test::FixtureDir("core");
        config.dataDir = data.path;
        config.appVersion = "1.4.2";
        engine = std::make_unique<Engine>(config);
        engine->AddModule(std::make_unique<FlowRuntime>());
        history = RuntimeSaves::History();
        LogCapture::Clear();
    }
    ~SaveManager() override { VelmoSaveManager::DestroyInstance(); }
    void GiveSavePoint(const std::string& room) {
        SavePointData sp = SavePointData::Create(room, "1", room);
        history->savePoint = sp.ToJsonText();
        history->chapter = "1";
        history->UpdateModifiedDate();
    }
    std::vector<uint8_t> MainBytes(const std::string& language) {
        VelmoSaveData d;
        d.activeLanguage = language;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(VelmoSaveDataFormat::Encode(d, bytes, error));
        return bytes;
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(data.path / name, std::ios::binary) << bytes;
    }
};

// Root reads a file of mode 000 all the same: for as long as this lives, this thread loses the two
// capabilities that let it, so file modes apply to it as to anyone. Not held: the case cannot be shown.
struct FileModesApply {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
    bool held = false;
    FileModesApply() {
        if (::geteuid() != 0) {
            held = true;
            return;
        }
        if (::syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct fewer[2] = {saved[0], saved[1]};
        fewer[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        held = ::syscall(SYS_capset, &header, fewer) == 0;
    }
    ~FileModesApply() {
        if (::geteuid() == 0 && held) ::syscall(SYS_capset, &header, saved);
    }
};
} // namespace

TEST_F(SaveManager, FreshInstallationHasDefaultsAndNoSlots) {
    auto& m = VelmoSaveManager::InitNewInstance();
    EXPECT_FALSE(m.mainData.activeLanguage.has_value());
    EXPECT_EQ(m.mainData.buttonOpacity, 10);
    EXPECT_FALSE(m.CheckIfAnySaveDataExist());
    EXPECT_FALSE(m.SaveSlot(3)); // no save point yet: nothing written
    EXPECT_FALSE(std::filesystem::exists(m.SlotPath(3)));
}

TEST_F(SaveManager, DamagedMainFilesAreKeptAsideAndTheBackupIsTried) {
    auto good = MainBytes("en");
    std::string goodText(good.begin(), good.end());
    struct Case {
        const char* name;
        std::string bytes;
        bool withBackup;
    };
    std::string hugeCount = goodText;
    hugeCount[hugeCount.find("VelmoSaveData") - 1] = '\x7f'; // a length running past its record
    const Case cases[] = {
        {"truncated", goodText.substr(0, goodText.size() / 2), true},
        {"truncated, no backup", goodText.substr(0, 40), false},
        {"wrong record", std::string("\x07garbage", 8), true},
        {"damaged length", hugeCount, false},
        {"empty", "", true},
        {"trailing bytes", goodText + "junk", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        WriteFile("MainData.sav", c.bytes);
        if (c.withBackup) {
            auto backup = MainBytes("ja");
            WriteFile("MainData.sav.bak", std::string(backup.begin(), backup.end()));
        }
        auto& m = VelmoSaveManager::InitNewInstance();
        EXPECT_EQ(m.mainData.activeLanguage, c.withBackup ? std::optional<std::string>("ja") : std::nullopt)
            << c.name;
        // A good backup is put back in place; without one the file stays missing until the next write.
        EXPECT_EQ(std::filesystem::exists(data.path / "MainData.sav"), c.withBackup) << c.name;
        std::string aside, error;
        ASSERT_TRUE(ReadTextFile(data.path / "MainData.sav.damaged", aside, error)) << c.name;
        EXPECT_EQ(aside, c.bytes) << c.name;
        // The next write replaces nothing that was damaged.
        EXPECT_TRUE(m.SaveMainData());
        EXPECT_TRUE(std::filesystem::exists(data.path / "MainData.sav.damaged")) << c.name;
    }
}

TEST_F(SaveManager, AFileThatMayNotBeReadIsReportedAndLeftAsItIs) {
    auto good = MainBytes("ja");
    const std::string goodText(good.begin(), good.end());
    WriteFile("MainData.sav", goodText);
    auto backup = MainBytes("en");
    WriteFile("MainData.sav.bak", std::string(backup.begin(), backup.end()));
    ::chmod((data.path / "MainData.sav").c_str(), 0);
    {
        FileModesApply modes;
        std::string bytes, error;
        if (!modes.held || AtomicFile::Read(data.path / "MainData.sav", bytes, 1 << 20, error) !=
                               AtomicFile::ReadStatus::Unreadable)
            GTEST_SKIP() << "running as root and file modes cannot be made to apply (no capability control)";
        auto& m = VelmoSaveManager::InitNewInstance();
        EXPECT_TRUE(
            LogCapture::Contains("The main save file cannot be read ('MainData.sav': Permission denied)"));
        EXPECT_EQ(m.mainData.activeLanguage, std::optional<std::string>("en")); // its backup reads
        EXPECT_FALSE(m.SaveMainData()); // never written over while it may still hold the player's settings
    }
    EXPECT_FALSE(std::filesystem::exists(data.path / "MainData.sav.damaged"));
    std::string text, error;
    ::chmod((data.path / "MainData.sav").c_str(), 0644);
    ASSERT_TRUE(ReadTextFile(data.path / "MainData.sav", text, error));
    EXPECT_EQ(text, goodText);
}

TEST_F(SaveManager, EveryWriteKeepsThePreviousGoodSlotAndADeletedSlotStaysDeleted) {
    auto& m = VelmoSaveManager::InitNewInstance();
    GiveSavePoint("Street");
    ASSERT_TRUE(m.SaveSlot(2));
    EXPECT_FALSE(std::filesystem::exists(data.path / "Slot2.sav.bak")); // nothing before it
    std::string first, error;
    ReadTextFile(data.path / "Slot2.sav", first, error);
    GiveSavePoint("Lane");
    ASSERT_TRUE(m.SaveSlot(2));
    std::string kept;
    ASSERT_TRUE(ReadTextFile(data.path / "Slot2.sav.bak", kept, error));
    EXPECT_EQ(kept, first);

    ASSERT_TRUE(m.DeleteSlot(2));
    EXPECT_FALSE(std::filesystem::exists(data.path / "Slot2.sav.bak"));
    EXPECT_FALSE(VelmoSaveManager::InitNewInstance().SaveDataExist(2)); // nothing brings it back
}

TEST_F(SaveManager, SavingWritesAtomicallyAndMemoryFollowsTheDisk) {
    auto& m = VelmoSaveManager::InitNewInstance();
    GiveSavePoint("Street");
    ASSERT_TRUE(m.SaveSlot(3));
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(data.path / "Slot3.sav", text, error));
    EXPECT_EQ(text.rfind(R"({"key":"save_data3","gameVersion":"1.4.2")", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(data.path / "MainData.sav")); // the caller writes the main file

    // A write that cannot happen reports failure and leaves memory as it was.
    std::filesystem::create_directory(data.path / "Slot4.sav.tmp");
    EXPECT_FALSE(m.SaveSlot(4));
    EXPECT_FALSE(m.SaveDataExist(4));
    EXPECT_FALSE(m.SaveSlot(10));
    EXPECT_FALSE(m.SaveSlot(-1));

    ASSERT_TRUE(m.SaveMainData());
    auto& again = VelmoSaveManager::InitNewInstance(); // a second start reads it all back
    ASSERT_TRUE(again.SaveDataExist(3));
    EXPECT_EQ(again.GetMirelSaveDataFromSlot(3)->saveHistory.savePoint, history->savePoint);
    EXPECT_EQ(again.mainData.version, std::optional<std::string>("1.4.2"));
    EXPECT_TRUE(again.DeleteSlot(3));
    EXPECT_FALSE(std::filesystem::exists(data.path / "Slot3.sav"));
    EXPECT_FALSE(again.SaveDataExist(3));
}

TEST_F(SaveManager, BadSlotsCountAsEmptyWithoutSpoilingTheOthers) {
    auto& m = VelmoSaveManager::InitNewInstance();
    GiveSavePoint("Street");
    ASSERT_TRUE(m.SaveSlot(1));
    ASSERT_TRUE(m.SaveSlot(2));
    std::string slot1;
    std::string error;
    ReadTextFile(data.path / "Slot1.sav", slot1, error);
    WriteFile("Slot5.sav", "{\"key\": \"save_data5\", \"saveHistory\": {\"savePoint\": \"{broken\"}}");
    WriteFile("Slot6.sav", slot1); // a record keyed for slot 1 in slot 6's file
    WriteFile("Slot7.sav", "\xff\xfe not json");
    auto& again = VelmoSaveManager::InitNewInstance();
    EXPECT_TRUE(again.SaveDataExist(1));
    EXPECT_TRUE(again.SaveDataExist(2));
    for (int i : {5, 6, 7})
        EXPECT_FALSE(again.SaveDataExist(i)) << i;
    EXPECT_TRUE(LogCapture::Contains("Slot 6 is damaged (it holds the record 'save_data1')"));
    EXPECT_EQ(again.GetMirelSaveDataWithKey("save_data2"), again.GetMirelSaveDataFromSlot(2));
    // Kept aside, so the next save of the slot replaces nothing that may still be recovered.
    EXPECT_FALSE(std::filesystem::exists(data.path / "Slot5.sav"));
    EXPECT_TRUE(std::filesystem::exists(data.path / "Slot5.sav.damaged"));
}

} // namespace velmo::test
