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
    const Json* parent = nullptr;
    float scaleX = 1, scaleY = 1; // its parents' scales times its own
};
void CollectPlaced(const Json& objects, float px, float py, bool active, std::vector<Placed>& out,
                   const Json* parent = nullptr, float psx = 1, float psy = 1) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        const bool activeHere = active && o.value("active", true);
        Placed p{&o, px, py, activeHere, "", parent, psx, psy};
        if (o.contains("position") && o["position"].size() >= 2) {
            p.x += o["position"][0].get<float>();
            p.y += o["position"][1].get<float>();
        }
        if (o.contains("scale") && o["scale"].size() >= 2) {
            p.scaleX *= o["scale"][0].get<float>();
            p.scaleY *= o["scale"][1].get<float>();
        }
        if (const Json* sr = Component(o, "SpriteRenderer")) {
            p.sprite = sr->value("sprite", "");
            p.shown = p.shown && sr->value("enabled", true);
        }
        out.push_back(p);
        if (o.contains("children"))
            CollectPlaced(o["children"], p.x, p.y, activeHere, out, &o, p.scaleX, p.scaleY);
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

// An object of a scene found by its path ("GateToLane/CollisionArea"), where it stands in the world.
const Json* FindByPath(const Json& objects, const std::string& path, float& x) {
    static const Json none = Json::array();
    const Json* list = &objects;
    const Json* found = nullptr;
    x = 0;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        found = nullptr;
        if (list->is_array())
            for (const Json& o : *list)
                if (o.value("name", "") == name) found = &o;
        if (!found) return nullptr;
        if (found->contains("position")) x += (*found)["position"][0].get<float>();
        list = found->contains("children") ? &(*found)["children"] : &none;
        start = end + 1;
    }
    return found;
}

// The x span of each box of an object standing at x. A person who walks a round carries her areas along
// it: they span the whole round.
void AddBoxes(const Json& object, float x, const std::string& what,
              std::vector<std::pair<std::string, std::pair<float, float>>>& out) {
    if (!object.contains("components")) return;
    float from = x, to = x;
    if (const Json* npc = Component(object, "NPCController"))
        if (npc->value("isPatrolling", false))
            for (const Json& at : npc->value("patrollingPos", Json::array())) {
                from = std::min(from, at.get<float>());
                to = std::max(to, at.get<float>());
            }
    for (const Json& c : object["components"]) {
        if (c.value("type", "") != "BoxCollider" || !c.contains("size")) continue;
        const float w = c["size"][0].get<float>(),
                    off = c.contains("offset") ? c["offset"][0].get<float>() : 0;
        out.push_back({what, {from + off - w / 2, to + off + w / 2}});
    }
}

// The player stands in every area his box touches. Where two areas are less than his width apart he can
// stand in both, and which of them a press goes to is then up to their priority, not to what he aims at.
// So in every room the areas he uses (the people and things he talks to or uses, the doors' key areas and
// the ways out) keep at least his width apart.
TEST(DemoContent, NoTwoAreasThePlayerUsesAreInReachAtOnce) {
    float playerWidth = 0;
    std::vector<Placed> startUp;
    CollectPlaced(Objects(ContentScenes().at("Initializer")), 0, 0, true, startUp);
    for (const Placed& p : startUp)
        if (p.object->value("tag", "") == "Player" && Component(*p.object, "PlayerController"))
            if (const Json* box = Component(*p.object, "BoxCollider")) playerWidth = (*box)["size"][0];
    ASSERT_GT(playerWidth, 0) << "the player's box in the start-up scene";
    int rooms = 0;
    for (const auto& [name, scene] : ContentScenes()) {
        std::vector<Placed> placed;
        CollectPlaced(Objects(scene), 0, 0, true, placed);
        std::vector<std::pair<std::string, std::pair<float, float>>> areas; // what, x span
        for (const Placed& p : placed) {
            const std::string who = p.object->value("name", "");
            for (const Json& c : p.object->value("components", Json::array())) {
                const std::string type = c.value("type", "");
                if (StartsWith(type, "InteractableObject") || type == "BirdInterractController")
                    AddBoxes(*p.object, p.x, who, areas);
                if (type != "Gate") continue;
                for (const char* area : {"collisionArea", "keyArea"}) {
                    const std::string ref = c.value(area, Json::object()).value("objectRef", "");
                    float x = 0;
                    if (const Json* o = ref.empty() ? nullptr : FindByPath(Objects(scene), ref, x))
                        AddBoxes(*o, x, ref, areas);
                }
            }
        }
        if (areas.size() > 1) ++rooms;
        std::sort(areas.begin(), areas.end(),
                  [](auto& a, auto& b) { return a.second.first < b.second.first; });
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const float gap = areas[j].second.first - areas[i].second.second;
                EXPECT_GE(gap, playerWidth)
                    << name << ": '" << areas[i].first << "' (x " << areas[i].second.first << " to "
                    << areas[i].second.second << ") and '" << areas[j].first << "' (x "
                    << areas[j].second.first << " to " << areas[j].second.second << ") are in reach at once";
            }
    }
    EXPECT_GE(rooms, 6);
}

// A rectangle of the frame, from its top-left corner, x to the right and y down.
struct FrameRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const FrameRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The touch buttons drawn while the player walks freely (the arrows and confirm), in the 640x360 frame
// that their canvas covers one unit a pixel.
constexpr float FRAME_W = 640, FRAME_H = 360;
std::vector<std::pair<std::string, FrameRect>> WalkingTouchButtons() {
    std::vector<std::pair<std::string, FrameRect>> out;
    const Json& startUp = Objects(ContentScenes().at("Initializer"));
    for (const char* path : {"TouchOverlay/Buttons/Main/Arrows/Left",
                             "TouchOverlay/Buttons/Main/Arrows/Right", "TouchOverlay/Buttons/Main/Arrows/Up",
                             "TouchOverlay/Buttons/Main/Arrows/Down", "TouchOverlay/Buttons/Other/Confirm"}) {
        float unused = 0;
        const Json* button = FindByPath(startUp, path, unused);
        const Json* rt = button ? Component(*button, "RectTransform") : nullptr;
        if (!rt) {
            ADD_FAILURE() << "no button '" << path << "' in the start-up scene";
            continue;
        }
        const Json pivot = rt->value("pivot", Json::array({0.5, 0.5}));
        const Json anchor = rt->value("anchorMin", Json::array({0.5, 0.5}));
        const float w = (*rt)["sizeDelta"][0], h = (*rt)["sizeDelta"][1];
        const float left = anchor[0].get<float>() * FRAME_W + (*rt)["anchoredPosition"][0].get<float>() -
                           pivot[0].get<float>() * w;
        const float bottom = anchor[1].get<float>() * FRAME_H + (*rt)["anchoredPosition"][1].get<float>() -
                             pivot[1].get<float>() * h;
        out.push_back({path, {left, FRAME_H - bottom - h, left + w, FRAME_H - bottom}});
    }
    return out;
}

// A sprite's rectangle in the world (left, bottom, right, top) from its sheet: pixels per unit, the rect
// and the pivot, times the object's scale.
bool SpriteWorldRect(const Placed& p, float out[4]) {
    const std::string sheetName = p.sprite.substr(0, p.sprite.find('#'));
    const std::string name =
        p.sprite.find('#') == std::string::npos ? "" : p.sprite.substr(p.sprite.find('#') + 1);
    static std::map<std::string, Json> sheets;
    if (!sheets.count(sheetName)) {
        std::string text, error;
        Json j;
        const auto file = std::filesystem::path(VELMO_CONTENT_DIR) / "Resources" / (sheetName + ".json");
        if (!ReadTextFile(file, text, error) || !ParseJson(text, j, error)) return false;
        sheets[sheetName] = j;
    }
    const Json& sheet = sheets[sheetName];
    const Json* sprite = &sheet;
    if (!name.empty()) {
        sprite = nullptr;
        if (sheet.contains("sprites"))
            for (const Json& s : sheet["sprites"])
                if (s.value("name", "") == name) sprite = &s;
        if (!sprite) return false;
    }
    const float ppu = sheet.value("pixelsPerUnit", 100.0f);
    const Json pivot = sprite->value("pivot", sheet.value("pivot", Json::array({0.5, 0.5})));
    const float w = (*sprite)["rect"][2].get<float>() / ppu * std::fabs(p.scaleX),
                h = (*sprite)["rect"][3].get<float>() / ppu * std::fabs(p.scaleY);
    out[0] = p.x - pivot[0].get<float>() * w;
    out[1] = p.y - pivot[1].get<float>() * h;
    out[2] = out[0] + w;
    out[3] = out[1] + h;
    return true;
}

// Whether a sprite renderer draws anything: a colour of alpha 0 hides it.
bool Drawn(const Json& object) {
    const Json* sr = Component(object, "SpriteRenderer");
    if (!sr) return false;
    const Json color = sr->value("color", Json());
    return !(color.is_array() && color.size() == 4 && color[3].get<float>() == 0);
}

// On a phone the arrows and confirm are drawn over the room. What the player needs to see (the people and
// things he talks to or uses, every door, way out and sign) is never under them where he meets it: with
// the camera on it (where it follows him there, give or take its dead zone) and, in the street, where the
// game starts. Something at the view's edge as a room is entered may be under a button; walking to it
// brings it out.
TEST(DemoContent, NothingThePlayerNeedsIsUnderTheTouchButtonsWhereHeMeetsIt) {
    constexpr float CAMERA_SLACK = 0.3f; // how far the camera may lag behind the player
    const auto buttons = WalkingTouchButtons();
    ASSERT_EQ(buttons.size(), 5u);
    float halfHeight = 0, startX = 0;
    std::vector<Placed> startUp;
    CollectPlaced(Objects(ContentScenes().at("Initializer")), 0, 0, true, startUp);
    for (const Placed& p : startUp) {
        if (p.object->value("name", "") == "Main Camera")
            if (const Json* cam = Component(*p.object, "Camera"))
                halfHeight = cam->value("orthographicSize", 0.0f);
        if (p.object->value("tag", "") == "Player" && Component(*p.object, "PlayerController")) startX = p.x;
    }
    ASSERT_GT(halfHeight, 0) << "the main camera's size";
    const float pixelsPerUnit = FRAME_H / (2 * halfHeight);
    int checked = 0;
    for (const auto& [room, scene] : ContentScenes()) {
        std::vector<Placed> placed;
        CollectPlaced(Objects(scene), 0, 0, true, placed);
        const Json* map = nullptr;
        for (const Placed& p : placed)
            if (const Json* m = Component(*p.object, "MapInfo")) map = m;
        if (!map) continue;
        const float boundLeft = map->value("cameraBoundLeft", 0.0f),
                    boundRight = map->value("cameraBoundRight", 0.0f),
                    cameraY = map->value("cameraStartingY", 0.0f);
        auto usedHere = [](const Json& o) {
            for (const Json& c : o.value("components", Json::array())) {
                const std::string type = c.value("type", "");
                if (StartsWith(type, "InteractableObject") || type == "DialogPositionNPC") return true;
            }
            return false;
        };
        // What the player needs: doors, arches and signs; what he uses, its parts, or where it draws
        // nothing itself (the fence's board), what holds it.
        std::vector<const Placed*> needed;
        for (const Placed& p : placed) {
            if (!p.shown || p.sprite.empty() || !Drawn(*p.object)) continue;
            const bool door = StartsWith(p.sprite, "Sprites/Rooms#door_") ||
                              p.sprite == "Sprites/Rooms#arch" || StartsWith(p.sprite, "Sprites/Rooms#sign_");
            bool used = usedHere(*p.object) || (p.parent && usedHere(*p.parent));
            for (const Placed& q : placed)
                used = used || (q.parent == p.object && usedHere(*q.object) && !Drawn(*q.object));
            if (door || used) needed.push_back(&p);
        }
        // Whether it is clear of the buttons with the camera at cameraX (or out of view).
        auto check = [&](const Placed& p, float cameraX, const std::string& where) {
            float r[4];
            if (!SpriteWorldRect(p, r)) {
                ADD_FAILURE() << room << ": no sprite '" << p.sprite << "'";
                return false;
            }
            const FrameRect f{FRAME_W / 2 + (r[0] - cameraX) * pixelsPerUnit,
                              FRAME_H / 2 - (r[3] - cameraY) * pixelsPerUnit,
                              FRAME_W / 2 + (r[2] - cameraX) * pixelsPerUnit,
                              FRAME_H / 2 - (r[1] - cameraY) * pixelsPerUnit};
            if (f.right <= 0 || f.left >= FRAME_W) return true; // not in view
            ++checked;
            bool clear = true;
            for (const auto& [button, b] : buttons) {
                EXPECT_FALSE(f.Overlaps(b)) << room << ": '" << p.object->value("name", "") << "' ("
                                            << p.sprite << ") is under " << button << " " << where;
                clear = clear && !f.Overlaps(b);
            }
            return clear;
        };
        auto clampX = [&](float x) { return std::clamp(x, boundLeft, boundRight); };
        for (const Placed* p : needed) {
            float r[4];
            if (!SpriteWorldRect(*p, r)) continue;
            const float middle = (r[0] + r[2]) / 2;
            for (float slack : {-CAMERA_SLACK, 0.0f, CAMERA_SLACK})
                if (!check(*p, clampX(middle + slack), "with the camera on it")) break;
        }
        if (room == "Street")
            for (const Placed* p : needed)
                check(*p, clampX(startX), "when the game starts");
    }
    EXPECT_GT(checked, 30);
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
