// Checks of the bundled content that no single run would notice.
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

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

// The bundled scenes, read once, by scene name.
const std::map<std::string, Json>& ContentScenes() {
    static const std::map<std::string, Json> scenes = [] {
        std::map<std::string, Json> out;
        const auto dir = std::filesystem::path(VELMO_CONTENT_DIR) / "Scenes";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::string text, error;
            Json scene;
            if (ReadTextFile(entry.path(), text, error) && ParseJson(text, scene, error))
                out[entry.path().stem().string()] = std::move(scene);
            else
                ADD_FAILURE() << error;
        }
        return out;
    }();
    return scenes;
}

const Json* Component(const Json& object, const std::string& type) {
    if (object.contains("components"))
        for (const Json& c : object["components"])
            if (c.value("type", "") == type) return &c;
    return nullptr;
}

// An object where it stands in the world (its parents' positions added: no room scales the parent of a
// door, a sign or a person), with what it shows.
struct Placed {
    const Json* object = nullptr;
    float x = 0, y = 0;
    bool shown = true; // it and its parents active, its sprite renderer enabled
    std::string sprite;
};
void CollectPlaced(const Json& objects, float px, float py, bool active, std::vector<Placed>& out) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        const bool activeHere = active && o.value("active", true);
        Placed p{&o, px, py, activeHere};
        if (o.contains("position") && o["position"].size() >= 2) {
            p.x += o["position"][0].get<float>();
            p.y += o["position"][1].get<float>();
        }
        if (const Json* sr = Component(o, "SpriteRenderer")) {
            p.sprite = sr->value("sprite", "");
            p.shown = p.shown && sr->value("enabled", true);
        }
        out.push_back(p);
        if (o.contains("children")) CollectPlaced(o["children"], p.x, p.y, activeHere, out);
    }
}

// A scene's objects, by reference: the placed objects point into them.
const Json& Objects(const Json& scene) {
    static const Json none = Json::array();
    return scene.contains("objects") ? scene["objects"] : none;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A gate is walked through where it stands: the room shows a door (or the open way of an outdoor room)
// there, inside the view (of the camera at either of the room's bounds), and above it the sign of the room
// it leads to.
TEST(DemoContent, EveryGateHasADoorInViewWithTheSignOfWhereItLeads) {
    constexpr float VIEW_HALF_WIDTH = 10, NEAR = 0.75f;
    // Which room holds each gate, by the gate's id.
    std::map<int, std::string> roomOfGate;
    for (const auto& [name, scene] : ContentScenes()) {
        std::vector<Placed> placed;
        CollectPlaced(Objects(scene), 0, 0, true, placed);
        for (const Placed& p : placed)
            if (const Json* gate = Component(*p.object, "Gate"))
                roomOfGate[gate->value("gateReference", Json::object()).value("gateCounterId", -1)] = name;
    }
    int gates = 0;
    for (const auto& [name, scene] : ContentScenes()) {
        std::vector<Placed> placed;
        CollectPlaced(Objects(scene), 0, 0, true, placed);
        float boundLeft = 0, boundRight = 0;
        for (const Placed& p : placed)
            if (const Json* map = Component(*p.object, "MapInfo")) {
                boundLeft = map->value("cameraBoundLeft", 0.0f);
                boundRight = map->value("cameraBoundRight", 0.0f);
            }
        for (const Placed& g : placed) {
            const Json* gate = Component(*g.object, "Gate");
            if (!gate) continue;
            ++gates;
            const std::string where = name + ": gate '" + g.object->value("name", "") + "'";
            const int target =
                gate->value("targetGateReferenceToMove", Json::object()).value("gateCounterId", -1);
            ASSERT_TRUE(roomOfGate.count(target)) << where << " leads to no gate of a room";
            const std::string sign = "Sprites/Rooms#sign_" + Lower(roomOfGate[target]);
            bool door = false, signed_ = false;
            for (const Placed& p : placed) {
                if (!p.shown || std::fabs(p.x - g.x) > NEAR) continue;
                door =
                    door || StartsWith(p.sprite, "Sprites/Rooms#door_") || p.sprite == "Sprites/Rooms#arch";
                signed_ = signed_ || (p.sprite == sign && p.y > g.y + 1 && p.y < g.y + 4.5f);
            }
            EXPECT_TRUE(door) << where << " has no door shown at x " << g.x;
            EXPECT_TRUE(signed_) << where << " has no '" << sign << "' above its door";
            EXPECT_TRUE(g.x - NEAR > boundLeft - VIEW_HALF_WIDTH && g.x + NEAR < boundRight + VIEW_HALF_WIDTH)
                << where << " stands outside the view";
        }
    }
    EXPECT_GE(gates, 6);
}

// The town's people look like themselves: a sprite sheet each (none shared with another person or with
// the boy), an animator whose idle, walk and talk clips show that sheet, and their lines play "talk".
TEST(DemoContent, EveryPersonHasAFigureOfTheirOwnThatTalks) {
    std::map<std::string, std::string> sheetOwner; // sprite sheet -> who shows it
    auto sheetOf = [](const std::string& sprite) { return sprite.substr(0, sprite.find('#')); };
    auto readJson = [](const std::string& resource) {
        std::string text, error;
        Json j;
        const auto file = std::filesystem::path(VELMO_CONTENT_DIR) / "Resources" / (resource + ".json");
        EXPECT_TRUE(ReadTextFile(file, text, error) && ParseJson(text, j, error)) << error;
        return j;
    };
    for (const auto& [name, scene] : ContentScenes()) {
        std::vector<Placed> placed;
        CollectPlaced(Objects(scene), 0, 0, true, placed);
        for (const Placed& p : placed)
            if (p.object->value("name", "") == "Zuzu" && !p.sprite.empty() && name == "Initializer")
                sheetOwner[sheetOf(p.sprite)] = "the boy";
    }
    ASSERT_EQ(sheetOwner.size(), 1u) << "the boy's sprite in the start-up scene";
    int people = 0;
    for (const auto& [name, scene] : ContentScenes()) {
        std::vector<Placed> placed;
        CollectPlaced(Objects(scene), 0, 0, true, placed);
        std::vector<const Json*> says;
        CollectCommands(scene, "OrrinSay", says);
        for (const Placed& p : placed) {
            const std::string who = p.object->value("name", "");
            const Json* sr = Component(*p.object, "SpriteRenderer");
            if (!sr || sr->value("sortingLayer", "") != "Characters" ||
                !Component(*p.object, "DialogPositionNPC"))
                continue;
            ++people;
            const std::string where = name + ": '" + who + "'";
            const std::string sheet = sheetOf(p.sprite);
            EXPECT_FALSE(sheetOwner.count(sheet))
                << where << " shows " << sheet << ", the figure of " << sheetOwner[sheet];
            sheetOwner[sheet] = who;
            const Json* animator = Component(*p.object, "Animator");
            ASSERT_TRUE(animator) << where << " has no animator";
            const Json controller = readJson(animator->value("controller", ""));
            std::set<std::string> states;
            for (const Json& state : controller.value("states", Json::array())) {
                const std::string clip = state.value("clip", "");
                states.insert(state.value("name", ""));
                for (const Json& frame : readJson(clip).value("frames", Json::array()))
                    EXPECT_EQ(sheetOf(frame.get<std::string>()), sheet) << where << ": clip " << clip;
            }
            for (const char* state : {"idle", "walk", "talk"})
                EXPECT_TRUE(states.count(state)) << where << " has no '" << state << "' state";
            for (const Json* say : says)
                if (say->value("charPos", Json::object()).value("objectRef", "") == who) {
                    EXPECT_EQ(say->value("animationName", ""), "talk")
                        << where << " says \"" << say->value("storyText", "") << "\" without talking";
                }
        }
    }
    EXPECT_GE(people, 3);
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
