#include "PhysicsTestSupport.h"

#include "engine/physics/PolygonCollider.h"

#include <cmath>

namespace velmo::test {
namespace {

struct Placement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
};

GameObject* Place(PhysicsWorldTest& w, const char* name, Placement p) {
    GameObject* go = w.te.Scenes().CreateGameObject(name);
    go->transform.localPosition = p.position;
    go->transform.localRotation = p.rotation;
    go->transform.localScale = {p.scale.x, p.scale.y, 1};
    return go;
}

// Each case meets a unit box at the origin with one other collider, through a real step.
TEST(PhysicsShapes, OverlapTable) {
    using Pts = std::vector<Vec2>;
    const Pts lShape{{-2, -2}, {2, -2}, {2, -1}, {-1, -1}, {-1, 2}, {-2, 2}}; // its notch holds the unit box
    struct Case {
        const char* name;
        Placement at;
        Vec2 size; // box when no points
        Vec2 offset;
        Pts points;
        bool meets;
    } cases[] = {
        {"boxes share area", {{0.9f, 0}}, {1, 1}, {0, 0}, {}, true},
        {"edges touch", {{1, 0}}, {1, 1}, {0, 0}, {}, false},
        {"corners touch", {{1, 1}}, {1, 1}, {0, 0}, {}, false},
        {"offset brings it in", {{2, 0}}, {1, 1}, {-1.2f, 0}, {}, true},
        {"scale grows it", {{1.4f, 0}, 0, {2, 2}}, {1, 1}, {0, 0}, {}, true},
        {"scale shrinks it", {{0.9f, 0}, 0, {0.5f, 0.5f}}, {1, 1}, {0, 0}, {}, false},
        {"mirrored object mirrors the offset", {{2, 0}, 0, {-1, 1}}, {1, 1}, {1.2f, 0}, {}, true},
        {"rotated box reaches in with a corner", {{1.2f, 0}, 45}, {1, 1}, {0, 0}, {}, true},
        {"rotated box: bounds overlap, shape does not", {{1.1f, 1.1f}, 45}, {1, 1}, {0, 0}, {}, false},
        {"rotation turns the offset", {{0, 2}, 90}, {1, 1}, {2, 0}, {}, false},
        {"rotation turns the offset toward it", {{0, 2}, -90}, {1, 1}, {2.2f, 0}, {}, true},
        {"triangle corner inside", {{0.45f, 0.45f}}, {}, {0, 0}, {{0, 0}, {1, 0}, {0, 1}}, true},
        {"clockwise triangle", {{0.45f, 0.45f}}, {}, {0, 0}, {{0, 0}, {0, 1}, {1, 0}}, true},
        {"triangle: bounds overlap, shape does not",
         {},
         {},
         {0, 0},
         {{0.35f, 0.7f}, {0.7f, 0.35f}, {0.7f, 0.7f}},
         false},
        {"box in a concave notch", {}, {}, {0, 0}, lShape, false},
        {"box on a concave arm", {{0.8f, 0}}, {}, {0, 0}, lShape, true},
        {"concave outline turned with its object", {{0, 0}, 180}, {}, {0, 0}, lShape, false},
        {"two points make no area", {}, {}, {0, 0}, {{-1, 0}, {1, 0}}, false},
    };
    for (const Case& c : cases) {
        PhysicsWorldTest w;
        w.Box("Unit", {0, 0});
        GameObject* other = Place(w, "Other", c.at);
        if (c.points.empty()) {
            auto* box = other->AddComponent<BoxCollider>();
            box->size = c.size;
            box->offset = c.offset;
        } else {
            auto* poly = other->AddComponent<PolygonCollider>();
            poly->points = c.points;
            poly->offset = c.offset;
        }
        w.Frame();
        EXPECT_EQ(w.World().ContactCount(), c.meets ? 1u : 0u) << c.name;
    }
}

TEST(PhysicsShapes, BoundsFollowTheTransform) {
    PhysicsWorldTest w;
    GameObject* parent = Place(w, "Parent", {{10, 0}, 0, {2, 2}});
    GameObject* child = w.Box("Child", {1, 0}, false, {1, 0.5f}, parent);
    Aabb b = child->GetComponent<BoxCollider>()->Bounds();
    EXPECT_EQ(b.min, Vec2(11, -0.5f));
    EXPECT_EQ(b.max, Vec2(13, 0.5f));

    child->transform.localRotation = 45;
    b = child->GetComponent<BoxCollider>()->Bounds();
    const float h = 0.75f * std::sqrt(2.0f); // half of (2 + 1) / sqrt(2) for a 2 x 1 box at 45 degrees
    EXPECT_NEAR(b.min.x, 12 - h, 1e-4f);
    EXPECT_NEAR(b.max.y, h, 1e-4f);
}

TEST(PhysicsShapes, ConcaveOutlinesAreCutAndRecutWhenThePointsChange) {
    PhysicsWorldTest w;
    auto* poly = w.te.Scenes().CreateGameObject("Claw")->AddComponent<PolygonCollider>();
    poly->points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(poly->PieceCount(), 1u);
    poly->points = {{-2, -2}, {2, -2}, {2, -1}, {-1, -1}, {-1, 2}, {-2, 2}};
    EXPECT_EQ(poly->PieceCount(), 4u);               // six corners: four triangles
    poly->points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}}; // a bow tie crosses itself
    EXPECT_EQ(poly->PieceCount(), 1u);               // its hull
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "crosses itself"));
}

} // namespace
} // namespace velmo::test
