// Checks of the bundled content that no single run would notice.
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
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

// Text reads on a phone held sideways: every label of the town's scenes (one canvas unit a frame pixel)
// is set at 16 or more, and so is every size a text asks for inline.
TEST(DemoContent, EveryLabelIsSetAtAPhoneSize) {
    constexpr float PHONE_SIZE = 16;
    int labels = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(VELMO_CONTENT_DIR) / "Scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string text, error;
        Json scene;
        ASSERT_TRUE(ReadTextFile(entry.path(), text, error) && ParseJson(text, scene, error)) << error;
        std::vector<const Json*> found;
        CollectCommands(scene, "TextLabel", found);
        for (const Json* label : found) {
            ++labels;
            EXPECT_GE(label->value("fontSize", 16.0f), PHONE_SIZE) << entry.path().filename();
            const std::string shown = label->value("text", "");
            for (size_t at = shown.find("<size="); at != std::string::npos; at = shown.find("<size=", at + 1))
                EXPECT_GE(std::atof(shown.c_str() + at + 6), PHONE_SIZE) << shown;
        }
    }
    EXPECT_GT(labels, 4);
}

// One word for one thing: every line that says "shed" in English says こや in Japanese, never なや.
TEST(DemoContent, TheShedIsCalledByOneWordInEveryLanguage) {
    std::string text, error;
    Json source;
    const auto file = std::filesystem::path(VELMO_CONTENT_DIR) / "Resources" / "QuorlLanguages.json";
    ASSERT_TRUE(ReadTextFile(file, text, error) && ParseJson(text, source, error)) << error;
    int lines = 0;
    for (const Json& term : source["terms"]) {
        const Json& texts = term["texts"];
        ASSERT_TRUE(texts.is_array() && texts.size() >= 2) << term.dump();
        const std::string english = texts[0], japanese = texts[1];
        EXPECT_EQ(japanese.find("なや"), std::string::npos) << japanese;
        if (english.find("shed") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(japanese.find("こや"), std::string::npos) << english << " / " << japanese;
    }
    EXPECT_GE(lines, 4);
}

} // namespace
} // namespace velmo::test
