// Pointer events from mouse and touch through hit testing to handlers: clicks, bubbling, enter and exit,
// fingers, the top-most graphic, navigation, sliders and scroll bars.
#include "UiTestSupport.h"

#include "engine/core/EnumInfo.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventHandler.h"

#include <set>

using namespace velmo;
using namespace velmo::test;

namespace {

// Logs "Object:Event" for the kinds it is told to take.
class Recorder : public Component, public UiEventHandler {
public:
    std::set<UiEventType> kinds;
    std::vector<std::string>* log = nullptr;
    int lastClickCount = 0;
    bool HandlesUiEvent(UiEventType t) const override { return kinds.count(t) > 0; }
    void OnUiEvent(UiEventType t, BaseEventData& data) override {
        if (auto* p = dynamic_cast<PointerEventData*>(&data)) lastClickCount = p->clickCount;
        log->push_back(gameObject()->name + ":" + EnumName(t));
    }
};

const Vec2 CENTER{320, 180};

struct PointerScene : UiScene {
    std::vector<std::string> log;
    Recorder* Record(GameObject* go, std::set<UiEventType> kinds) {
        auto* r = go->AddComponent<Recorder>();
        r->kinds = std::move(kinds);
        r->log = &log;
        return r;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

const std::set<UiEventType> POINTER = {UiEventType::PointerEnter, UiEventType::PointerExit,
                                       UiEventType::PointerDown, UiEventType::PointerUp,
                                       UiEventType::PointerClick};

using Events = std::vector<std::string>;

} // namespace

TEST(UiPointer, AClickNeedsTheReleaseOverThePressedObject) {
    struct Step {
        enum { Down, Move, Up } kind;
        Vec2 at;
    };
    struct Case {
        const char* what;
        bool touch;
        std::vector<Step> steps;
        Events expected;
    };
    const Vec2 off{500, 300};
    const Case cases[] = {
        {"mouse tap",
         false,
         {{Step::Move, CENTER}, {Step::Down, CENTER}, {Step::Up, CENTER}},
         {"Button:PointerEnter", "Button:PointerDown", "Button:PointerUp", "Button:PointerClick"}},
        // The press is handled before the move that came with it, as the mouse moves first in practice.
        {"mouse moves and presses in one frame",
         false,
         {{Step::Down, CENTER}, {Step::Up, CENTER}},
         {"Button:PointerDown", "Button:PointerEnter", "Button:PointerUp", "Button:PointerClick"}},
        {"mouse press, slide off, release",
         false,
         {{Step::Move, CENTER}, {Step::Down, CENTER}, {Step::Move, off}, {Step::Up, off}},
         {"Button:PointerEnter", "Button:PointerDown", "Button:PointerExit", "Button:PointerUp"}},
        {"mouse slides off and back before the release",
         false,
         {{Step::Move, CENTER},
          {Step::Down, CENTER},
          {Step::Move, off},
          {Step::Move, CENTER + Vec2{5, 5}},
          {Step::Up, CENTER}},
         {"Button:PointerEnter", "Button:PointerDown", "Button:PointerExit", "Button:PointerEnter",
          "Button:PointerUp", "Button:PointerClick"}},
        {"finger tap",
         true,
         {{Step::Down, CENTER}, {Step::Up, CENTER}},
         {"Button:PointerEnter", "Button:PointerDown", "Button:PointerUp", "Button:PointerClick",
          "Button:PointerExit"}},
        {"finger slides off",
         true,
         {{Step::Down, CENTER}, {Step::Move, off}, {Step::Up, off}},
         {"Button:PointerEnter", "Button:PointerDown", "Button:PointerExit", "Button:PointerUp"}},
        {"press outside, release on it",
         false,
         {{Step::Down, off}, {Step::Move, CENTER}, {Step::Up, CENTER}},
         {"Button:PointerEnter"}},
    };
    for (const Case& c : cases) {
        PointerScene ui;
        GameObject* button = ui.Panel("Button", nullptr, {40, 40}, {0, 0}, {1, 1, 1, 1})->gameObject();
        ui.Record(button, POINTER);
        for (const Step& s : c.steps) {
            if (c.touch)
                ui.Finger(s.kind == Step::Down ? SDL_FINGERDOWN
                          : s.kind == Step::Up ? SDL_FINGERUP
                                               : SDL_FINGERMOTION,
                          s.at);
            else if (s.kind == Step::Down)
                ui.MouseDown(s.at);
            else if (s.kind == Step::Up)
                ui.MouseUp(s.at);
            else
                ui.MouseMove(s.at);
            ui.Step();
        }
        EXPECT_EQ(ui.Take(), c.expected) << c.what;
    }
}

TEST(UiPointer, EventsBubbleToTheFirstHandlerAndEnterReachesTheWholeChain) {
    PointerScene ui;
    GameObject* panel = ui.Panel("Panel", nullptr, {200, 200}, {0, 0}, {0, 0, 0, 1})->gameObject();
    GameObject* icon = ui.Panel("Icon", panel, {20, 20}, {0, 0}, {1, 0, 0, 1})->gameObject();
    ui.Record(panel, POINTER);
    ui.MouseMove(CENTER);
    ui.Step();
    ui.MouseDown(CENTER);
    ui.Step();
    ui.MouseUp(CENTER);
    ui.Step();
    // The icon has no handler: down, up and click go to the panel; the panel is entered once.
    EXPECT_EQ(ui.Take(),
              (Events{"Panel:PointerEnter", "Panel:PointerDown", "Panel:PointerUp", "Panel:PointerClick"}));
    // A handler of down only on the icon takes the down; the click still finds the panel's handler.
    ui.Record(icon, {UiEventType::PointerDown, UiEventType::PointerEnter, UiEventType::PointerExit});
    ui.MouseMove({100, 100}); // off both
    ui.Step();
    ui.Take();
    ui.MouseMove(CENTER);
    ui.Step();
    ui.MouseDown(CENTER);
    ui.Step();
    ui.MouseUp(CENTER);
    ui.Step();
    EXPECT_EQ(ui.Take(),
              (Events{"Icon:PointerEnter", "Panel:PointerEnter", "Icon:PointerDown", "Panel:PointerClick"}));
    // Moving from the icon onto the panel exits the icon only (the panel stays entered).
    ui.MouseMove(CENTER + Vec2{50, 0});
    ui.Step();
    EXPECT_EQ(ui.Take(), (Events{"Icon:PointerExit"}));
}

TEST(UiPointer, EachFingerIsItsOwnPointer) {
    PointerScene ui;
    GameObject* a = ui.Panel("A", nullptr, {40, 40}, {-100, 0}, {1, 1, 1, 1})->gameObject();
    GameObject* b = ui.Panel("B", nullptr, {40, 40}, {100, 0}, {1, 1, 1, 1})->gameObject();
    ui.Record(a, {UiEventType::PointerDown, UiEventType::PointerUp, UiEventType::PointerClick});
    ui.Record(b, {UiEventType::PointerDown, UiEventType::PointerUp, UiEventType::PointerClick});
    ui.Finger(SDL_FINGERDOWN, CENTER + Vec2{-100, 0}, 0);
    ui.Finger(SDL_FINGERDOWN, CENTER + Vec2{100, 0}, 1);
    ui.Step();
    ui.Finger(SDL_FINGERMOTION, CENTER + Vec2{100, 100}, 1); // the second finger slides off B
    ui.Step();
    ui.Finger(SDL_FINGERUP, CENTER + Vec2{-100, 0}, 0);
    ui.Finger(SDL_FINGERUP, CENTER + Vec2{100, 100}, 1);
    ui.Step();
    EXPECT_EQ(ui.Take(),
              (Events{"A:PointerDown", "B:PointerDown", "A:PointerUp", "A:PointerClick", "B:PointerUp"}));
    // SDL's copies of the touches as mouse events are ignored.
    SDL_Event synth = ui.MouseEvent(SDL_MOUSEBUTTONDOWN, CENTER + Vec2{-100, 0});
    synth.button.which = SDL_TOUCH_MOUSEID;
    ui.Inject(synth);
    ui.Step();
    EXPECT_TRUE(ui.Take().empty());
}

TEST(UiPointer, TheTopMostRaycastTargetAcrossCanvasesTakesThePointer) {
    PointerScene ui;
    GameObject* low = ui.Panel("Low", nullptr, {100, 100}, {0, 0}, {1, 1, 1, 1})->gameObject();
    ui.Record(low, {UiEventType::PointerDown});
    GameObject* topCanvasGo = ui.te.Scenes().CreateGameObject("Top");
    auto* top = topCanvasGo->AddComponent<Canvas>();
    top->sortingOrder = 5;
    GameObject* high = ui.Panel("High", topCanvasGo, {100, 100}, {0, 0}, {1, 1, 1, 1})->gameObject();
    ui.Record(high, {UiEventType::PointerDown});
    // The masked child reaches over the centre but is clipped to its small mask far away.
    GameObject* maskGo = ui.Panel("Mask", topCanvasGo, {10, 10}, {-200, 0}, {1, 1, 1, 1})->gameObject();
    maskGo->AddComponent<Mask>();
    maskGo->GetComponent<Image>()->raycastTarget = false;
    GameObject* clipped = ui.Panel("Clipped", maskGo, {600, 40}, {200, 0}, {1, 1, 1, 1})->gameObject();
    ui.Record(clipped, {UiEventType::PointerDown});
    auto press = [&] {
        ui.MouseDown(CENTER);
        ui.Step();
        ui.MouseUp(CENTER);
        ui.Step();
        return ui.Take();
    };
    EXPECT_EQ(press(), (Events{"High:PointerDown"}));
    high->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(press(), (Events{"Low:PointerDown"}));
    high->GetComponent<Image>()->raycastTarget = true;
    auto* group = topCanvasGo->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(press(), (Events{"Low:PointerDown"}));
    group->blocksRaycasts = true;
    top->sortingOrder = -1;
    EXPECT_EQ(press(), (Events{"Low:PointerDown"}));
    // Inside the mask the clipped child is hit.
    top->sortingOrder = 5;
    ui.MouseDown(CENTER + Vec2{-200, 0});
    ui.Step();
    EXPECT_EQ(ui.Take(), (Events{"Clipped:PointerDown"}));
}

TEST(UiPointer, TwoTapsWithinAShortTimeCountTwoClicks) {
    PointerScene ui;
    auto* r = ui.Record(ui.Panel("B", nullptr, {40, 40}, {0, 0}, {1, 1, 1, 1})->gameObject(),
                        {UiEventType::PointerClick});
    auto tap = [&](int waitFrames) {
        ui.Step(waitFrames);
        ui.Finger(SDL_FINGERDOWN, CENTER);
        ui.Finger(SDL_FINGERUP, CENTER);
        ui.Step();
        return r->lastClickCount;
    };
    EXPECT_EQ(tap(1), 1);
    EXPECT_EQ(tap(5), 2);  // ~0.1 s later
    EXPECT_EQ(tap(30), 1); // half a second later
}

TEST(UiPointer, NavigationMovesTheSelectionWithRepeatsAndSubmitClicks) {
    PointerScene ui;
    std::vector<Button*> buttons;
    int clicks[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        ui.Panel("B", nullptr, {80, 20}, {0, 40.0f - 40.0f * static_cast<float>(i)}, {1, 1, 1, 1});
        GameObject* go = ui.canvasGo->Child(i);
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([&clicks, i] { ++clicks[i]; });
        buttons.push_back(b);
    }
    ui.eventSystem->firstSelectedGameObject = Ref<GameObject>(buttons[0]->gameObject());
    auto key = [&](SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        ui.Inject(e);
    };
    auto selectedIndex = [&] {
        for (int i = 0; i < 3; ++i)
            if (ui.eventSystem->CurrentSelectedGameObject() == buttons[i]->gameObject()) return i;
        return -1;
    };
    key(SDL_SCANCODE_DOWN, true);
    ui.Step(); // the key wakes the module, which selects the first object and moves at once
    EXPECT_EQ(selectedIndex(), 1);
    ui.Step(29); // 0.5 s held: no repeat yet
    EXPECT_EQ(selectedIndex(), 1);
    ui.Step(2); // past the repeat delay
    EXPECT_EQ(selectedIndex(), 2);
    key(SDL_SCANCODE_DOWN, false);
    key(SDL_SCANCODE_UP, true);
    ui.Step(7); // reversing moves once 0.1 s have passed since the last move
    EXPECT_EQ(selectedIndex(), 1);
    key(SDL_SCANCODE_UP, false);
    key(SDL_SCANCODE_RETURN, true);
    ui.Step();
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0] + clicks[2], 0);
    // A non-interactable button neither clicks nor takes the selection by navigation.
    buttons[0]->SetInteractable(false);
    key(SDL_SCANCODE_RETURN, false);
    key(SDL_SCANCODE_UP, true);
    ui.Step(10);
    EXPECT_EQ(selectedIndex(), 1);
}

TEST(UiPointer, AnEventTriggerRunsTheEntriesOfEveryKindOnlyWithItsData) {
    UiScene ui;
    GameObject* go = ui.Rect("Trigger", nullptr, {10, 10});
    auto* trigger = go->AddComponent<EventTrigger>();
    std::vector<std::string> heard, expected;
    for (auto [kind, name] : EnumInfo<UiEventType>::values)
        trigger->AddListener(kind, [&heard, name = name](BaseEventData&) { heard.push_back(name); });
    PointerEventData pointer;
    AxisEventData axis;
    BaseEventData plain;
    for (auto [kind, name] : EnumInfo<UiEventType>::values) {
        using K = UiEventType;
        const bool plainKind = kind == K::UpdateSelected || kind == K::Select || kind == K::Deselect ||
                               kind == K::Submit || kind == K::Cancel;
        BaseEventData& own = kind == K::Move ? axis : plainKind ? plain : pointer;
        ExecuteEvents::Execute(go, own, kind);
        expected.push_back(name);
        if (&own != &plain) ExecuteEvents::Execute(go, plain, kind); // not a pointer or a move: ignored
    }
    EXPECT_EQ(heard, expected);
}

TEST(UiPointer, SliderAndScrollBarReportOnlyRealChanges) {
    PointerScene ui;
    GameObject* sliderGo =
        ui.Panel("Slider", nullptr, {200, 20}, {0, 0}, {0.2f, 0.2f, 0.2f, 1})->gameObject();
    GameObject* area = ui.Rect("HandleArea", sliderGo, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    GameObject* handle = ui.Panel("Handle", area, {10, 20}, {0, 0}, {1, 1, 1, 1})->gameObject();
    auto* slider = sliderGo->AddComponent<Slider>();
    slider->handleRect = Ref<RectTransform>(&RectTransform::Of(*handle));
    slider->maxValue = 10;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValueWithoutNotify(6);
    slider->SetValue(6);
    slider->SetValue(20); // clamped to 10
    EXPECT_EQ(changes, (std::vector<float>{4, 10}));
    EXPECT_EQ(slider->Value(), 10);
    // The handle stands at the value; a press on the bar jumps there, dragging follows (whole numbers).
    EXPECT_NEAR(handle->transform.Position().x - sliderGo->transform.Position().x, 100, 0.01f);
    slider->wholeNumbers = true;
    changes.clear();
    ui.MouseDown(CENTER + Vec2{-50, 0}); // a quarter along
    ui.Step();
    ui.MouseMove(CENTER + Vec2{-49, 0}); // not enough for a new whole value
    ui.Step();
    ui.MouseMove(CENTER + Vec2{60, 0});
    ui.Step();
    ui.MouseUp(CENTER + Vec2{60, 0});
    ui.Step();
    EXPECT_EQ(changes, (std::vector<float>{3, 8}));

    GameObject* barGo = ui.Panel("Bar", nullptr, {20, 100}, {200, 0}, {0.2f, 0.2f, 0.2f, 1})->gameObject();
    GameObject* track = ui.Rect("Track", barGo, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    GameObject* barHandle = ui.Panel("Handle", track, {0, 0}, {0, 0}, {1, 1, 1, 1})->gameObject();
    auto* bar = barGo->AddComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->handleRect = Ref<RectTransform>(&RectTransform::Of(*barHandle));
    bar->SetSize(0.25f);
    std::vector<float> barChanges;
    bar->onValueChanged.AddListener([&](float v) { barChanges.push_back(v); });
    bar->SetValue(0);
    EXPECT_TRUE(barChanges.empty());
    // A tap on the track above the handle pages up by one handle length.
    ui.MouseDown(CENTER + Vec2{200, 40});
    ui.Step();
    ui.MouseUp(CENTER + Vec2{200, 40});
    ui.Step();
    ASSERT_EQ(barChanges.size(), 1u);
    EXPECT_NEAR(barChanges[0], 0.25f, 1e-5f);
    bar->numberOfSteps = 3;
    bar->SetValue(0.3f); // snaps to 0.5
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-5f);
}
