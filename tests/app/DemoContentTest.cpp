// Checks of the bundled content that no single run would notice.
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace velmo::test {
namespace {

using Json = nlohmann::json;

// Every object of a scene by name, with the types of its components (children included).
void CollectObjects(const Json& objects, std::map<std::string, std::set<std::string>>& out) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        auto& types = out[o.value("name", "")];
        if (o.contains("components"))
            for (const Json& c : o["components"])
                types.insert(c.value("type", ""));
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
// the speaker; without one the balloon sits at the feet and covers them.
TEST(DemoContent, EveryPersonWhoSpeaksHasABalloonAnchor) {
    int speakers = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VELMO_CONTENT_DIR) / "Scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string text, error;
        Json scene;
        ASSERT_TRUE(ReadTextFile(entry.path(), text, error) && ParseJson(text, scene, error)) << error;
        std::map<std::string, std::set<std::string>> objects;
        CollectObjects(scene.value("objects", Json::array()), objects);
        std::vector<const Json*> says;
        CollectCommands(scene, "OrrinSay", says);
        for (const Json* say : says) {
            if (say->value("orrinCharacter", "") != "Npc" || !say->contains("charPos")) continue;
            const std::string who = (*say)["charPos"].value("objectRef", "");
            ++speakers;
            const auto& types = objects[who];
            EXPECT_TRUE(types.count("DialogPosition") || types.count("DialogPositionNPC"))
                << entry.path().filename().string() << ": '" << who << "' speaks (\""
                << say->value("storyText", "") << "\") but has no DialogPosition or DialogPositionNPC";
        }
    }
    EXPECT_GT(speakers, 0);
}

} // namespace
} // namespace velmo::test
