// Checks of the bundled content that no single run would notice.
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace velmo::test {
namespace {

using Json = nlohmann::json;

// Every object of a scene by name, with the types of its components (children included) and the widest of
// its box areas.
struct ObjectInfo {
    std::set<std::string> types;
    float boxWidth = 0;
};
void CollectObjects(const Json& objects, std::map<std::string, ObjectInfo>& out) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        auto& info = out[o.value("name", "")];
        if (o.contains("components"))
            for (const Json& c : o["components"]) {
                info.types.insert(c.value("type", ""));
                if (c.value("type", "") == "BoxCollider" && c.contains("size") && c["size"].is_array())
                    info.boxWidth = std::max(info.boxWidth, c["size"][0].get<float>());
            }
        if (o.contains("children")) CollectObjects(o["children"], out);
    }
}

// Every command object anywhere below `j` whose type is `type`.
void CollectCommands(const Json& j, const std::string& type, std::vector<const Json*>& out) {
    if (j.is_object()) {
        if (j.value("type", "") == type) out.push_back(&j);
        for (auto& [key, value] : j.items())
            CollectCommands(value, type, out);
    } else if (j.is_array()) {
        for (const Json& v : j)
            CollectCommands(v, type, out);
    }
}

// A line said by a person of the room opens its balloon over their head, which needs a balloon anchor on
// the speaker; without one the balloon sits at the feet and covers them. People are talked to from
// beside them: their area reaches past their figure (1 unit wide) by more than the boy's half width.
TEST(DemoContent, EveryPersonWhoSpeaksHasABalloonAnchorAndIsTalkedToFromBeside) {
    constexpr float SPEAKING_WIDTH = 2.0f;
    int speakers = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VELMO_CONTENT_DIR) / "Scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string text, error;
        Json scene;
        ASSERT_TRUE(ReadTextFile(entry.path(), text, error) && ParseJson(text, scene, error)) << error;
        std::map<std::string, ObjectInfo> objects;
        CollectObjects(scene.value("objects", Json::array()), objects);
        std::vector<const Json*> says;
        CollectCommands(scene, "OrrinSay", says);
        for (const Json* say : says) {
            if (say->value("orrinCharacter", "") != "Npc" || !say->contains("charPos")) continue;
            const std::string who = (*say)["charPos"].value("objectRef", "");
            ++speakers;
            const ObjectInfo& info = objects[who];
            const std::string where = entry.path().filename().string() + ": '" + who + "'";
            EXPECT_TRUE(info.types.count("DialogPosition") || info.types.count("DialogPositionNPC"))
                << where << " speaks (\"" << say->value("storyText", "") << "\") but has no balloon anchor";
            // Things that speak (the diary) are used where they stand; people are talked to from beside.
            if (info.types.count("DialogPositionNPC") && who != "Diary") {
                EXPECT_GE(info.boxWidth, SPEAKING_WIDTH) << where << " is talked to only from inside";
            }
        }
    }
    EXPECT_GT(speakers, 0);
}

} // namespace
} // namespace velmo::test
