// Rectangles, layout groups and fitters, laid out through the real engine.
#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// The child's rectangle in its parent's local units (no rotation or scale in these tests).
UiRect InParent(GameObject* go) {
    auto& rt = RectTransform::Of(*go);
    rt.ForceUpdate();
    const UiRect r = rt.Rect();
    const Vec3 p = go->transform.localPosition;
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

// Distance of the child's top edge below the parent's top, and of its left edge from the parent's left.
Vec2 FromTopLeft(GameObject* go) {
    const UiRect pr = RectTransform::Of(*go->Parent()).Rect();
    const UiRect r = InParent(go);
    return {r.x - pr.x, pr.YMax() - r.YMax()};
}

GameObject* Sized(UiScene& ui, const char* name, GameObject* parent, float prefW, float prefH) {
    GameObject* go = ui.Rect(name, parent, {5, 5});
    auto* le = go->AddComponent<LayoutElement>();
    le->preferredWidth = prefW;
    le->preferredHeight = prefH;
    return go;
}

void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}

} // namespace

TEST(UiLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    UiScene ui;
    GameObject* parent = ui.Rect("Parent", nullptr, {200, 100});
    struct Case {
        const char* what;
        Vec2 aMin, aMax, pivot, pos, size;
        UiRect expected; // in the parent's local units
    };
    const Case cases[] = {
        {"point anchor in the middle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 5},
         {40, 20},
         {-10, -5, 40, 20}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}, {-95, 35, 30, 10}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-10, 20}, {-95, -46, 190, 20}},
        {"right edge, pivot right", {1, 0}, {1, 1}, {1, 0.5f}, {-2, 0}, {20, 0}, {78, -50, 20, 100}},
    };
    for (const Case& c : cases) {
        GameObject* go = ui.Rect(c.what, parent, c.size, c.pos, c.aMin, c.aMax, c.pivot);
        ExpectRect(InParent(go), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
    }
    // World corners follow the canvas transform of the whole chain.
    GameObject* corner = ui.Rect("Corner", parent, {30, 10}, {5, -5}, {0, 1}, {0, 1}, {0, 1});
    Vec2 w[4];
    RectTransform::Of(*corner).GetWorldCorners(w);
    const Vec2 pw = parent->transform.Position().xy();
    EXPECT_NEAR(w[1].x - pw.x, -95, 0.01f); // top-left
    EXPECT_NEAR(w[1].y - pw.y, 45, 0.01f);
    EXPECT_NEAR(w[3].x - pw.x, -65, 0.01f); // bottom-right
    EXPECT_NEAR(w[3].y - pw.y, 35, 0.01f);
}

TEST(UiLayout, ScreenCanvasSizeFollowsTheScaleRule) {
    UiScene ui;
    struct Case {
        float scale;
        Vec2 reference;
        float match;
        Vec2 size;
    };
    const Case cases[] = {
        {1, {0, 0}, 0, {640, 360}},       {2, {0, 0}, 0, {320, 180}},
        {1, {1280, 720}, 0, {1280, 720}}, {1, {320, 360}, 1, {640, 360}}, // matched on height: 1:1
        {1, {320, 360}, 0, {320, 180}},                                   // matched on width: twice as large
    };
    for (const Case& c : cases) {
        ui.canvas->scaleFactor = c.scale;
        ui.canvas->referenceResolution = c.reference;
        ui.canvas->matchWidthOrHeight = c.match;
        const Vec2 s = RectTransform::Of(*ui.canvasGo).Size();
        EXPECT_NEAR(s.x, c.size.x, 0.01f);
        EXPECT_NEAR(s.y, c.size.y, 0.01f);
    }
}

TEST(UiLayout, MovingTheTransformMovesTheAnchoredPositionAndParentResizesKeepIt) {
    UiScene ui;
    GameObject* parent = ui.Rect("Parent", nullptr, {200, 100});
    GameObject* child = ui.Rect("Child", parent, {20, 20}, {10, -10}, {0, 1}, {0, 1});
    auto& rt = RectTransform::Of(*child);
    child->transform.localPosition.x += 15; // as a tween of the local position does
    EXPECT_NEAR(rt.AnchoredPosition().x, 25, 0.001f);
    RectTransform::Of(*parent).sizeDelta = {300, 100};
    rt.ForceUpdate();
    EXPECT_NEAR(rt.AnchoredPosition().x, 25, 0.001f);
    EXPECT_NEAR(child->transform.localPosition.x, -150 + 25, 0.001f); // the anchors' corner moved
}

TEST(UiLayout, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    UiScene ui;
    GameObject* list = ui.Rect("List", nullptr, {100, 200});
    auto* g = list->AddComponent<VerticalLayoutGroup>();
    g->padding = {5, 5, 4, 4};
    g->spacing = 2;
    g->childForceExpandHeight = false;
    GameObject* a = Sized(ui, "A", list, -1, 10);
    GameObject* b = Sized(ui, "B", list, -1, 20);
    GameObject* c = Sized(ui, "C", list, -1, 30);
    ui.Step();
    EXPECT_EQ(FromTopLeft(a).y, 4);
    EXPECT_EQ(FromTopLeft(b).y, 16);
    EXPECT_EQ(FromTopLeft(c).y, 38);
    EXPECT_EQ(FromTopLeft(c).x, 5);
    EXPECT_EQ(InParent(c).width, 90); // expanded across
    EXPECT_EQ(InParent(c).height, 30);
    // Centred: the block of 64 sits in the middle of the 192 inside the padding.
    g->childAlignment = TextAnchor::MiddleCenter;
    g->SetDirty();
    ui.Step();
    EXPECT_EQ(FromTopLeft(a).y, 4 + (192 - 64) / 2.0f);
    // An inactive child is skipped and the others close up, without anyone marking the layout.
    b->SetActive(false);
    g->childAlignment = TextAnchor::UpperLeft;
    ui.Step();
    EXPECT_EQ(FromTopLeft(c).y, 16);
}

TEST(UiLayout, HorizontalGroupSharesSurplusByFlexibleSize) {
    UiScene ui;
    GameObject* row = ui.Rect("Row", nullptr, {100, 20});
    auto* g = row->AddComponent<HorizontalLayoutGroup>();
    GameObject* a = Sized(ui, "A", row, 10, -1);
    GameObject* b = Sized(ui, "B", row, 10, -1);
    GameObject* c = Sized(ui, "C", row, 40, -1);
    b->GetComponent<LayoutElement>()->flexibleWidth = 2;
    g->childForceExpandWidth = false;
    ui.Step();
    // 40 px surplus goes to B alone (the only flexible one).
    EXPECT_NEAR(InParent(a).width, 10, 0.01f);
    EXPECT_NEAR(InParent(b).width, 50, 0.01f);
    EXPECT_NEAR(FromTopLeft(c).x, 60, 0.01f);
    // Forced expansion: everyone flexible 1, B keeps its 2.
    g->childForceExpandWidth = true;
    g->SetDirty();
    ui.Step();
    EXPECT_NEAR(InParent(a).width, 10 + 40 / 4.0f, 0.01f);
    EXPECT_NEAR(InParent(b).width, 10 + 40 / 2.0f, 0.01f);
    // Not controlling widths: children keep their own size and only move.
    g->childControlWidth = false;
    g->childForceExpandWidth = false;
    g->childAlignment = TextAnchor::UpperRight;
    g->SetDirty();
    ui.Step();
    EXPECT_NEAR(InParent(a).width, 20, 0.01f); // as the last layout left it
    EXPECT_NEAR(FromTopLeft(c).x + InParent(c).width, 100, 0.01f);
}

TEST(UiLayout, GridFillsCellsFromItsStartCorner) {
    UiScene ui;
    GameObject* grid = ui.Rect("Grid", nullptr, {100, 100});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {20, 10};
    g->spacing = {2, 2};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(ui.Rect("Cell", grid, {1, 1}));
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vec2 expected[5];
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         {{0, 0}, {22, 0}, {44, 0}, {0, 12}, {22, 12}}},
        {GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         {{44, 0}, {22, 0}, {0, 0}, {44, 12}, {22, 12}}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         {{0, 0}, {0, 12}, {22, 0}, {22, 12}, {44, 0}}},
    };
    for (const Case& c : cases) {
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*grid));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(FromTopLeft(cells[i]).x, c.expected[i].x)
                << static_cast<int>(c.corner) << " cell " << i;
            EXPECT_EQ(FromTopLeft(cells[i]).y, c.expected[i].y)
                << static_cast<int>(c.corner) << " cell " << i;
            EXPECT_EQ(InParent(cells[i]).width, 20);
        }
    }
}

TEST(UiLayout, NestedFittedListSettlesInOneRebuildAfterAnEntryGrows) {
    UiScene ui;
    auto font = ui.LoadFont();
    // List (vertical group + fitter) of entries (vertical group + fitter) each holding a wrapping label.
    GameObject* list = ui.Rect("List", nullptr, {120, 10});
    auto* lg = list->AddComponent<VerticalLayoutGroup>();
    lg->childForceExpandHeight = false;
    lg->spacing = 3;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<TextLabel*> labels;
    for (int i = 0; i < 3; ++i) {
        GameObject* entry = ui.Rect("Entry", list, {10, 10});
        auto* eg = entry->AddComponent<VerticalLayoutGroup>();
        eg->padding = {2, 2, 2, 2};
        entry->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        auto* label = ui.Rect("Label", entry, {10, 10})->AddComponent<TextLabel>();
        label->font = font;
        label->fontSize = 8;
        label->SetText("one line");
        labels.push_back(label);
    }
    ui.Step();
    const float lineH = labels[0]->PreferredHeight();
    ASSERT_GT(lineH, 0);
    EXPECT_NEAR(RectTransform::Of(*list).Size().y, 3 * (lineH + 4) + 2 * 3, 0.01f);
    // The middle entry's text wraps onto three lines: one rebuild of the list gets the total right.
    labels[1]->SetText(
        "a much longer text that has to wrap onto three or more lines inside the narrow list entry");
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*list));
    const float wrapped = labels[1]->PreferredHeight();
    EXPECT_GE(wrapped, 3 * lineH);
    EXPECT_NEAR(RectTransform::Of(*labels[1]->gameObject()->Parent()).Size().y, wrapped + 4, 0.01f);
    EXPECT_NEAR(RectTransform::Of(*list).Size().y, 2 * (lineH + 4) + (wrapped + 4) + 2 * 3, 0.01f);
    EXPECT_EQ(RectTransform::Of(*labels[1]->gameObject()).Size().x, 116); // the entry's width less padding
}
