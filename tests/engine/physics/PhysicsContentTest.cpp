#include "PhysicsTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/physics/PolygonCollider.h"

#include <map>

namespace velmo::test {
namespace {

// The corridor: the player walks right an eighth of a unit per step from x = -4, over a ground trigger,
// through a gate trigger, into a solid wall and past a claw whose body is not simulated.
struct Corridor : PhysicsWorldTest {
    Scene* scene = nullptr;
    GameObject* player = nullptr;
    Corridor() {
        scene = te.Scenes().LoadScene("Corridor");
        if (scene) player = Object("Player");
    }
    // Inactive objects too, which SceneManager::Find skips.
    GameObject* Object(const std::string& name) const {
        for (GameObject* g : scene->RootObjects())
            if (g->name == name) return g;
        return nullptr;
    }
    // Every non-stay line of the next frames, with its frame number, and how many stays each pair had.
    std::vector<std::pair<int, std::string>> Run(int frames, std::map<std::string, int>* stays = nullptr) {
        std::vector<std::pair<int, std::string>> out;
        for (int f = 1; f <= frames; ++f)
            for (const std::string& line : Frame()) {
                if (line.find("Stay") == std::string::npos)
                    out.emplace_back(f, line);
                else if (stays)
                    ++(*stays)[line];
            }
        return out;
    }
};

TEST(PhysicsContent, APlacedCorridorReportsEachContactOnItsStep) {
    Corridor c;
    ASSERT_NE(c.player, nullptr);
    std::map<std::string, int> stays;
    auto events = c.Run(120, &stays);
    // Player half width 0.25, x = -4 + 0.125 * step. Gate -0.5..0.5, wall 2.5..3.5, claw never (not
    // simulated).
    std::vector<std::pair<int, std::string>> expected{
        {1, "Player TriggerEnter Surface"},
        {1, "Surface TriggerEnter Player#Player"},
        {27, "Player TriggerEnter Gate"},
        {27, "Gate TriggerEnter Player#Player"},
        {38, "Player TriggerExit Gate"},
        {38, "Gate TriggerExit Player#Player"},
        {51, "Player CollisionEnter Wall#Obstacle"},
        {51, "Wall CollisionEnter Player#Player"},
        {62, "Player CollisionExit Wall#Obstacle"},
        {62, "Wall CollisionExit Player#Player"},
        {114, "Player TriggerExit Surface"}, // the ground ends at x = 10
        {114, "Surface TriggerExit Player#Player"},
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(stays["Player TriggerStay Gate"], 10);
    EXPECT_EQ(stays["Player CollisionStay Wall#Obstacle"], 10);
    EXPECT_EQ(stays["Player TriggerStay Surface"], 112);
}

TEST(PhysicsContent, PlacedFieldsAndStates) {
    Corridor c;
    ASSERT_NE(c.player, nullptr);
    auto* rb = c.player->GetComponent<RigidBody>();
    EXPECT_EQ(rb->velocity, Vec2(8, 0));
    EXPECT_TRUE(rb->isKinematic);
    auto* ground = c.Object("Surface")->GetComponent<BoxCollider>();
    EXPECT_EQ(ground->size, Vec2(20, 0.5f));
    EXPECT_EQ(ground->offset, Vec2(0, -0.75f));
    EXPECT_TRUE(ground->isTrigger);
    auto* claw = c.Object("Claw")->GetComponent<PolygonCollider>();
    EXPECT_EQ(claw->points.size(), 5u);
    EXPECT_EQ(claw->PieceCount(), 2u); // the notch leaves a triangle and a straight-edged rest
    EXPECT_FALSE(claw->AttachedRigidBody()->simulated);
    EXPECT_FALSE(c.Object("Dormant")->GetComponent<BoxCollider>()->Enabled());

    // The inactive object and the disabled collider sit on the player's start: they meet it once switched on.
    c.Frame();
    c.Object("Hidden")->SetActive(true);
    c.Frame();
    c.Object("Dormant")->GetComponent<BoxCollider>()->SetEnabled(true);
    auto lines = c.Frame();
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has("Player TriggerStay Hidden"));
    EXPECT_TRUE(has("Player TriggerEnter Dormant"));
    EXPECT_TRUE(has("Dormant TriggerEnter Hidden"));
}

TEST(PhysicsContent, UnloadingARoomEndsAKeptPlayersContactsAtOnce) {
    Corridor c;
    ASSERT_NE(c.player, nullptr);
    c.te.Scenes().DontDestroyOnLoad(c.player);
    c.Run(30); // on the ground and in the gate
    ASSERT_NE(c.te.Scenes().LoadScene("Hall"), nullptr);
    EXPECT_EQ(ContactProbe::Take(), (Lines{"Player TriggerExit Surface", "Player TriggerExit Gate"}));
    EXPECT_EQ(c.World().ContactCount(), 0u);
    EXPECT_EQ(c.Frame(), Lines{});
}

TEST(PhysicsContent, UnloadingTheRoomInsideAnEnterStopsAtTheFreedObjects) {
    Corridor c;
    ASSERT_NE(c.player, nullptr);
    c.te.Scenes().DontDestroyOnLoad(c.player);
    Scene* room = c.scene;
    c.player->GetComponent<ContactProbe>()->onContact = [room](ContactProbe&, const std::string& cb,
                                                               Collider& other) {
        if (cb == "TriggerEnter" && other.gameObject()->name == "Gate")
            Engine::Get().Scenes().UnloadScene(room);
    };
    auto events = c.Run(30);
    // The gate's own enter never comes: it was freed; the exits reached the player while both still existed.
    std::vector<std::pair<int, std::string>> expected{
        {1, "Player TriggerEnter Surface"}, {1, "Surface TriggerEnter Player#Player"},
        {27, "Player TriggerEnter Gate"},   {27, "Player TriggerExit Surface"},
        {27, "Player TriggerExit Gate"},
    };
    EXPECT_EQ(events, expected);
}

TEST(PhysicsContent, BadFieldsAreRejectedByName) {
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {
        {"BadSize", "component 'BoxCollider': field 'size': must not be negative"},
        {"BadPolygon", "component 'PolygonCollider': field 'points': a polygon needs at least 3 points"},
        {"BadTrigger", "component 'BoxCollider': field 'isTrigger'"},
        {"BadVelocity", "component 'RigidBody': field 'velocity'"},
    };
    for (const Case& k : cases) {
        PhysicsWorldTest w;
        std::string error;
        EXPECT_EQ(w.te.Scenes().LoadScene(k.scene, LoadSceneMode::Single, &error), nullptr) << k.scene;
        EXPECT_NE(error.find(k.message), std::string::npos) << error;
        EXPECT_NE(error.find(std::string(k.scene) + ".json"), std::string::npos) << error;
    }
}

} // namespace
} // namespace velmo::test
