// A slot is read only when what it holds can be played: its save point must name a scene of the content,
// and its JSON must stay inside the nesting limit.
#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"
#include "engine/flow/FlowRuntime.h"
#include "game/core/RecordJson.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmo::test {

TEST(SaveSlotScene, ASlotNamingASceneTheContentLacksIsUnreadable) {
    TempDir data("slot-scene");
    EngineConfig config;
    config.contentDir = FixtureDir("core"); // its scenes include "Street"
    config.dataDir = data.path;
    Engine engine(config);
    engine.AddModule(std::make_unique<FlowRuntime>());

    struct Case {
        std::string scene;
        bool readable;
    };
    const Case cases[] = {
        {"Street", true},       {"", false},        {"../../etc/passwd", false},
        {"/etc/passwd", false}, {"Nowhere", false},
    };
    for (const Case& c : cases) {
        MirelSaveData slot(VelmoSaveManager::SlotKey(2), "1.0.0");
        slot.saveHistory.savePoint = SavePointData::Create("Room", "1", c.scene).ToJsonText();
        const std::string text = VelmoSaveManager::SlotJson(slot);
        std::ofstream(data.path / "Slot2.sav", std::ios::binary) << text;

        MirelSaveData parsed;
        std::string error;
        EXPECT_EQ(VelmoSaveManager::ParseSlot(text, parsed, error), c.readable) << c.scene;
        if (!c.readable) {
            EXPECT_NE(error.find("names the scene '" + c.scene + "', which the content does not have"),
                      std::string::npos)
                << error;
        }
        EXPECT_EQ(VelmoSaveManager::InitNewInstance().SaveDataExist(2), c.readable) << c.scene;
    }
    VelmoSaveManager::DestroyInstance();

    // A slot nested far past the limit is refused before it is parsed.
    MirelSaveData parsed;
    std::string error;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(VelmoSaveManager::ParseSlot(deep, parsed, error));
    EXPECT_NE(error.find("nested deeper than " + std::to_string(MAX_JSON_DEPTH)), std::string::npos) << error;
}

} // namespace velmo::test
