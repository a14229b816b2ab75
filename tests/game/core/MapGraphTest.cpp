#include "support/TestEngine.h"

#include "game/core/MapNodeCanvas.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::TestEngine;

namespace {
std::vector<int> Ids(const std::vector<GateConnectionKnob*>& gates) {
    std::vector<int> ids;
    for (auto* g : gates)
        ids.push_back(g->counterId);
    return ids;
}
} // namespace

TEST(CoreMapGraph, LookupsAndShortestRoutes) {
    TestEngine te("core");
    auto map = MapNodeCanvas::GetMainMap();
    ASSERT_NE(map, nullptr);
    RoomNode* street = map->GetRoom(RoomReference{0});
    RoomNode* pond = map->GetRoomByName("Pond");
    ASSERT_TRUE(street && pond);
    EXPECT_EQ(map->GetRoom(RoomReference{}), nullptr);
    EXPECT_EQ(map->GetRoom(99), nullptr);
    EXPECT_EQ(map->GetGate(GateReference{5})->Room()->name, "Park");
    EXPECT_EQ(map->GetGate(6)->FirstConnection()->Room(), pond);

    struct Case {
        const char* from;
        const char* to;
        std::vector<int> blocked;
        bool avoidBlocked;
        std::vector<int> gates;
    };
    const Case cases[] = {
        {"Street", "Pond", {}, false, {1}},
        {"Street", "Pond", {1}, true, {0, 3, 6}}, // the short way is blocked
        {"Street", "Pond", {1}, false, {1}},      // the debug search ignores blocks
        {"Street", "Park", {}, false, {0, 3}},
        {"Street", "Street", {}, false, {}},
        {"Street", "Pond", {1, 3}, true, {}}, // no way through
        {"Pond", "Shop", {}, false, {7, 4}},
    };
    for (const Case& c : cases) {
        map->SetBlockedGatesFromIdList(c.blocked);
        EXPECT_EQ(
            Ids(map->ShortestPath(map->GetRoomByName(c.from), map->GetRoomByName(c.to), c.avoidBlocked)),
            c.gates)
            << c.from << " -> " << c.to;
    }
}

TEST(CoreMapGraph, BlockedGatesTravelAsIdsAndBlockTheirPartner) {
    TestEngine te("core");
    auto map = MapNodeCanvas::GetMainMap();
    map->SetBlockedGatesFromIdList({0, 5, 42});
    EXPECT_EQ(map->GetBlockedGateIdList(), (std::vector<int>{0, 2, 5})); // 0's partner 2 too; 5 has none
    map->ResetBlockedGates();
    EXPECT_TRUE(map->GetBlockedGateIdList().empty());
}

TEST(CoreMapGraph, InconsistentGraphsAreContentErrors) {
    velmo::test::TempDir dir("map");
    std::filesystem::create_directories(dir.path / "Resources");
    std::ofstream(dir.path / "content.json") << R"({"format": 1, "firstScene": "X"})";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "MapNodeCanvas", "rooms": [{"name": "A", "counterId": 0, "gates": [{"counterId": 0, "connections": [9]}]}]})",
         "connects to a gate 9 that does not exist"},
        {R"({"type": "MapNodeCanvas", "rooms": [{"name": "A", "counterId": 0}, {"name": "B", "counterId": 0}]})",
         "two rooms have the id 0"},
        {R"({"type": "MapNodeCanvas", "rooms": [{"name": "A", "counterId": 0, "gates": [{"counterId": 1}, {"counterId": 1}]}]})",
         "two gates have the id 1"},
    };
    for (auto& [json, expected] : cases) {
        std::ofstream(dir.path / "Resources" / "Map.json") << json;
        TestEngine te(dir.path);
        std::string error;
        EXPECT_EQ(te.engine().GetResources().LoadAsset("Map", &error), nullptr);
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}
