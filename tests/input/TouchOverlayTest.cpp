// The phone's on-screen buttons and the UI navigation module, driven by finger and key lines of an input
// script on the touch-overlay fixture (the demo's overlay layout, an event system with the game's module,
// and a few menu buttons). Finger positions are pixels of the 640x360 frame from its top-left corner.
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "game/controls/InputManager.h"
#include "game/controls/MenuButton.h"
#include "game/controls/MobileInputButtonManager.h"
#include "game/controls/VelmoInputModule.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using Mode = MobileInputButtonManager::ArrowButtonMode;

// Where the demo layout puts the buttons, in script pixels (top-left origin).
constexpr const char* RIGHT_ARROW = "156 264";
constexpr const char* CONFIRM = "578 282";
constexpr const char* NOWHERE = "320 20";
constexpr const char* MINI_UP_LEFT = "54 204";
constexpr const char* MINI_LEFT = "36 250";
constexpr const char* MENU_BUTTON = "320 160";
constexpr const char* LOCKED_BUTTON = "320 100";

// Asks for the listed buttons every frame, as game code does in its update.
class Asker : public Component {
public:
    std::vector<TouchButtonSource::Button> ask;
    void Update() override {
        for (auto b : ask)
            MobileInputButtonManager::Instance()->TouchWasPressed(b);
    }
};

struct OverlayRig {
    std::unique_ptr<TestEngine> te;
    NullPlayer player;
    NullPauseMenu pause;
    NullBookMenu book;
    std::unique_ptr<Registered<PlayerService>> r1;
    std::unique_ptr<Registered<PauseMenuService>> r2;
    std::unique_ptr<Registered<BookMenuService>> r3;

    explicit OverlayRig(const std::string& script = "") {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Parse(script, error)) << error;
        te = std::make_unique<TestEngine>(std::string("touch-overlay"), std::move(options));
        r1 = std::make_unique<Registered<PlayerService>>(player);
        r2 = std::make_unique<Registered<PauseMenuService>>(pause);
        r3 = std::make_unique<Registered<BookMenuService>>(book);
        EXPECT_TRUE(te->Scenes().LoadScene("Overlay"));
        GlobalFlowchart::InitInstance();
    }
    ~OverlayRig() {
        r3.reset();
        r2.reset();
        r1.reset();
        te.reset();
    }
    MobileInputButtonManager& Overlay() { return *MobileInputButtonManager::Instance(); }
    // The overlay is kept across scenes, so it lives outside the active scene.
    GameObject* Find(const std::string& path) {
        const std::string kept = "TouchOverlay/";
        if (path.rfind(kept, 0) == 0) return Overlay().gameObject()->Find(path.substr(kept.size()));
        return te->Scenes().GetActiveScene()->Find(path);
    }
    bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    void StepTo(int frame) {
        while (Time::frameCount < frame)
            te->Step();
    }
    // Records the click count of every click of the button; read back with Clicks(i) in watch order.
    void WatchClicks(const std::string& path) {
        auto counts = std::make_shared<std::vector<int>>();
        Find(path)->GetComponent<MenuButton>()->clickEvent.AddListener([counts](BaseEventData& d) {
            if (auto* p = dynamic_cast<PointerEventData*>(&d)) counts->push_back(p->clickCount);
        });
        clicks_.push_back(counts);
    }
    std::vector<int>& Clicks(size_t i) { return *clicks_[i]; }

private:
    std::vector<std::shared_ptr<std::vector<int>>> clicks_;
};

std::string Finger(int frame, int id, const char* state, const char* at) {
    return std::to_string(frame) + " finger " + std::to_string(id) + " " + state + " " + at + "\n";
}

TEST(TouchOverlay, ATapLatchesWentDownForOneFrameHeldUntilTheLiftAndReleasedOnIt) {
    OverlayRig rig(Finger(3, 0, "down", RIGHT_ARROW) + Finger(6, 0, "up", RIGHT_ARROW) +
                   Finger(8, 0, "down", RIGHT_ARROW));
    MobileInputButtonManager& o = rig.Overlay();
    InputManager& im = *InputManager::Instance();
    struct Row {
        int frame;
        bool wentDown, held, released;
    };
    for (const Row& r :
         {Row{2, false, false, false}, Row{3, true, true, false}, Row{4, false, true, false},
          Row{5, false, true, false}, Row{6, false, false, true}, Row{7, false, false, false}}) {
        rig.StepTo(r.frame);
        EXPECT_EQ(o.RightButtonWasPressed(), r.wentDown) << "frame " << r.frame;
        EXPECT_EQ(o.RightButtonIsPressed(), r.held) << "frame " << r.frame;
        EXPECT_EQ(o.RightButtonWasReleased(), r.released) << "frame " << r.frame;
        EXPECT_EQ(im.CheckIfInputMoveRightIsPressed(), r.held) << "the touch half of the logical input";
        EXPECT_EQ(im.CheckIfInputRightWasReleased(), r.released);
    }
    EXPECT_FALSE(o.LeftButtonIsPressed());
    rig.StepTo(9);
    ASSERT_TRUE(o.RightButtonIsPressed());
    o.ResetButtons();
    EXPECT_FALSE(o.RightButtonIsPressed()) << "a loaded save lets go of every button";
}

TEST(TouchOverlay, SlidingOffGivesNoClickAndOnlyAnArrowReportsTheLostHold) {
    const std::string script =
        Finger(3, 0, "down", CONFIRM) + Finger(5, 0, "move", NOWHERE) + Finger(7, 0, "up", NOWHERE) +
        Finger(3, 1, "down", RIGHT_ARROW) + Finger(5, 1, "move", NOWHERE) + Finger(7, 1, "up", NOWHERE) +
        Finger(3, 2, "down", MENU_BUTTON) + Finger(5, 2, "move", NOWHERE) + Finger(7, 2, "up", NOWHERE) +
        Finger(30, 2, "down", MENU_BUTTON) + Finger(31, 2, "up", MENU_BUTTON);
    OverlayRig rig(script);
    rig.WatchClicks("Menu/Button");
    MobileInputButtonManager& o = rig.Overlay();
    std::vector<int> confirmReleases, arrowReleases;
    for (int f = 1; f <= 8; ++f) {
        rig.StepTo(f);
        if (o.ConfirmButtonWasReleased()) confirmReleases.push_back(f);
        if (o.RightButtonWasReleased()) arrowReleases.push_back(f);
        if (f == 4) {
            EXPECT_TRUE(o.ConfirmButtonIsPressed());
            EXPECT_TRUE(o.RightButtonIsPressed());
        }
        if (f >= 5) {
            EXPECT_FALSE(o.ConfirmButtonIsPressed()) << "frame " << f;
            EXPECT_FALSE(o.RightButtonIsPressed()) << "frame " << f;
        }
    }
    EXPECT_EQ(confirmReleases, std::vector<int>{}) << "a slid-off confirm is not let go on";
    EXPECT_EQ(arrowReleases, std::vector<int>{5}) << "the arrow's hold ends where the finger left it";
    EXPECT_EQ(rig.Clicks(0), std::vector<int>{});
    rig.StepTo(32);
    EXPECT_EQ(rig.Clicks(0), std::vector<int>{1}) << "down and up on the button clicks";
}

TEST(TouchOverlay, HidingAHeldArrowLetsGoOfIt) {
    OverlayRig rig(Finger(3, 0, "down", RIGHT_ARROW) + Finger(3, 1, "down", CONFIRM));
    MobileInputButtonManager& o = rig.Overlay();
    rig.StepTo(4);
    ASSERT_TRUE(o.RightButtonIsPressed());
    ASSERT_TRUE(o.ConfirmButtonIsPressed());
    o.SetVisibility(false);
    EXPECT_FALSE(o.RightButtonIsPressed());
    EXPECT_TRUE(o.RightButtonWasReleased()) << "whatever it moved stops";
    EXPECT_FALSE(o.ConfirmButtonIsPressed());
    EXPECT_FALSE(o.ConfirmButtonWasReleased());
    rig.StepTo(6);
    o.SetVisibility(true);
    rig.StepTo(7);
    EXPECT_FALSE(o.RightButtonIsPressed()) << "a finger still down does not press it again";
}

TEST(TouchOverlay, ANonClickableButtonIgnoresThePointerEntirely) {
    OverlayRig rig(Finger(3, 0, "down", LOCKED_BUTTON) + Finger(4, 0, "up", LOCKED_BUTTON));
    rig.WatchClicks("Menu/Locked");
    auto* locked = rig.Find("Menu/Locked")->GetComponent<MenuButton>();
    int downs = 0;
    locked->AddListener(UiEventType::PointerDown, [&](BaseEventData&) { ++downs; });
    rig.StepTo(3);
    EXPECT_FALSE(locked->clicked);
    rig.StepTo(5);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(rig.Clicks(0), std::vector<int>{});
}

TEST(TouchOverlay, InMinigameModeADiagonalHoldsBothOfItsDirections) {
    OverlayRig rig(Finger(3, 0, "down", MINI_UP_LEFT) + Finger(3, 1, "down", MINI_LEFT) +
                   Finger(5, 0, "up", MINI_UP_LEFT) + Finger(7, 1, "up", MINI_LEFT));
    MobileInputButtonManager& o = rig.Overlay();
    rig.StepTo(1);
    o.SetArrowButtonMode(Mode::MinigameButtonSequence);
    rig.player.controllable = false;
    auto* asker = rig.Find("UI")->AddComponent<Asker>();
    asker->ask = {TouchButtonSource::Button::LeftArrow};
    rig.StepTo(2);
    EXPECT_TRUE(rig.Shown("TouchOverlay/Buttons/Main/MinigameArrows"));
    EXPECT_FALSE(rig.Shown("TouchOverlay/Buttons/Main/Arrows"));
    rig.StepTo(3);
    EXPECT_TRUE(o.UpButtonWasPressed());
    EXPECT_TRUE(o.LeftButtonWasPressed());
    rig.StepTo(4);
    EXPECT_TRUE(o.UpButtonIsPressed());
    EXPECT_TRUE(o.LeftButtonIsPressed());
    EXPECT_FALSE(o.RightButtonIsPressed());
    EXPECT_FALSE(o.DownButtonIsPressed());
    rig.StepTo(5);
    EXPECT_TRUE(o.UpButtonWasReleased());
    EXPECT_FALSE(o.LeftButtonWasReleased()) << "left is still held by the straight arrow";
    EXPECT_TRUE(o.LeftButtonIsPressed());
    rig.StepTo(7);
    EXPECT_TRUE(o.LeftButtonWasReleased());
    o.SetArrowButtonMode(Mode::Normal);
    EXPECT_FALSE(o.LeftButtonWasReleased()) << "normal mode reads the normal arrow only";
}

TEST(TouchOverlay, WhichButtonsShowFollowsTheGameAndWhatWasAskedFor) {
    using B = TouchButtonSource::Button;
    struct Case {
        const char* name;
        bool pauseOpen = false, bookOpen = false, forbidden = false, controllable = true, walked = false;
        bool hasBook = false, canOpenPause = false;
        std::vector<B> asked;
        // main container, normal arrows, cancel, book, confirm, pause
        bool main, arrows, cancel, bookButton, confirm, pauseButton;
    };
    const std::vector<Case> cases = {
        {"free play",
         false,
         false,
         false,
         true,
         false,
         false,
         true,
         {},
         true,
         true,
         false,
         false,
         true,
         true},
        {"cancel asked",
         false,
         false,
         false,
         true,
         false,
         false,
         false,
         {B::Cancel},
         true,
         true,
         true,
         false,
         true,
         false},
        {"book asked without the book",
         false,
         false,
         false,
         true,
         false,
         false,
         false,
         {B::Book},
         true,
         true,
         false,
         false,
         true,
         false},
        {"book asked with it",
         false,
         false,
         false,
         true,
         false,
         true,
         false,
         {B::Book},
         true,
         true,
         false,
         true,
         true,
         false},
        {"in a talk",
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         {},
         true,
         false,
         false,
         false,
         false,
         false},
        {"a talk asks confirm and an arrow",
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         {B::Confirm, B::LeftArrow},
         true,
         true,
         false,
         false,
         true,
         false},
        {"scripted walk",
         false,
         false,
         false,
         true,
         true,
         false,
         false,
         {},
         true,
         false,
         false,
         false,
         false,
         false},
        {"pause menu open",
         true,
         false,
         false,
         true,
         false,
         false,
         false,
         {B::Cancel, B::Confirm},
         false,
         false,
         false,
         false,
         true,
         false},
        {"book menu open",
         false,
         true,
         false,
         true,
         false,
         true,
         false,
         {B::Cancel},
         false,
         false,
         false,
         false,
         true,
         false},
        {"pause forbidden",
         false,
         false,
         true,
         true,
         false,
         false,
         false,
         {},
         false,
         false,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        OverlayRig rig;
        rig.pause.open = c.pauseOpen;
        rig.book.open = c.bookOpen;
        rig.pause.enableToOpen = !c.forbidden;
        rig.pause.canBeOpened = c.canOpenPause;
        rig.player.controllable = c.controllable;
        rig.player.walkedByScript = c.walked;
        GlobalVariableLibrary::Instance()->general_hasMagicRedBook->SetRuntimeValue(c.hasBook);
        rig.Find("UI")->AddComponent<Asker>()->ask = c.asked;
        rig.StepTo(3);
        const std::string root = "TouchOverlay/Buttons/";
        EXPECT_EQ(rig.Shown(root + "Main"), c.main) << c.name;
        EXPECT_EQ(rig.Shown(root + "Main/Arrows"), c.arrows) << c.name;
        EXPECT_EQ(rig.Shown(root + "Main/Cancel"), c.cancel) << c.name;
        EXPECT_EQ(rig.Shown(root + "Main/Book"), c.bookButton) << c.name;
        EXPECT_EQ(rig.Shown(root + "Other/Confirm"), c.confirm) << c.name;
        EXPECT_EQ(rig.Shown(root + "Other/Pause"), c.pauseButton) << c.name;
        EXPECT_FALSE(rig.Shown(root + "Main/MinigameArrows")) << c.name;
    }
}

TEST(TouchOverlay, AButtonShowsFromTheFrameItIsAskedForUntilAFrameWithoutAsking) {
    OverlayRig rig;
    auto* asker = rig.Find("UI")->AddComponent<Asker>();
    const std::string cancel = "TouchOverlay/Buttons/Main/Cancel";
    rig.StepTo(2);
    EXPECT_FALSE(rig.Shown(cancel));
    asker->ask = {TouchButtonSource::Button::Cancel};
    rig.StepTo(3);
    EXPECT_TRUE(rig.Shown(cancel)) << "shown from the end of the first frame that asks";
    rig.StepTo(5);
    EXPECT_TRUE(rig.Shown(cancel));
    asker->ask.clear();
    rig.StepTo(6);
    EXPECT_FALSE(rig.Shown(cancel));
}

TEST(TouchOverlay, ThePauseButtonShowsWhenTheMenuCouldOpenAndOpensIt) {
    OverlayRig rig("4 finger 0 down 32 34\n5 finger 0 up 32 34\n");
    rig.pause.canBeOpened = true;
    rig.StepTo(3);
    EXPECT_TRUE(rig.Shown("TouchOverlay/Buttons/Other/Pause"));
    rig.StepTo(5);
    EXPECT_EQ(rig.pause.opened, 1);
}

TEST(TouchOverlay, OpacityIsTheSettingClampedSoTheButtonsNeverVanish) {
    struct Case {
        int setting;
        float alpha;
    };
    for (const Case& c : {Case{-3, 0.1f}, Case{0, 0.1f}, Case{5, 0.55f}, Case{10, 1.0f}, Case{99, 1.0f}})
        EXPECT_FLOAT_EQ(MobileInputButtonManager::OpacityFor(c.setting), c.alpha) << c.setting;
    OverlayRig rig;
    VelmoSaveManager::Instance().mainData.buttonOpacity = 0;
    rig.Overlay().RefreshOpacity();
    EXPECT_FLOAT_EQ(rig.Find("TouchOverlay/Buttons")->GetComponent<CanvasGroup>()->alpha, 0.1f);
}

// A desktop mouse over the window: held down over the right arrow from frame 3 to frame 5.
class MouseOnTheRightArrow : public BaseInput {
public:
    bool MousePresent() const override { return true; }
    Vec2 MousePosition() const override { return {156, 96}; } // screen points, y up
    bool GetMouseButtonDown(int b) const override { return b == 0 && Time::frameCount == 3; }
    bool GetMouseButtonUp(int b) const override { return b == 0 && Time::frameCount == 6; }
    bool GetMouseButton(int b) const override {
        return b == 0 && Time::frameCount >= 3 && Time::frameCount < 6;
    }
    Vec2 MouseScrollDelta() const override { return {}; }
    std::vector<Touch> Touches() const override { return {}; }
    bool HasFocus() const override { return true; }
};

TEST(TouchOverlay, TheMouseHoldsATouchButtonLikeAFinger) {
    OverlayRig rig;
    rig.Find("UI")->GetComponent<VelmoInputModule>()->SetInputOverride(
        std::make_unique<MouseOnTheRightArrow>());
    MobileInputButtonManager& o = rig.Overlay();
    rig.StepTo(3);
    EXPECT_TRUE(o.RightButtonWasPressed());
    rig.StepTo(5);
    EXPECT_TRUE(o.RightButtonIsPressed());
    rig.StepTo(6);
    EXPECT_TRUE(o.RightButtonWasReleased());
    EXPECT_FALSE(o.RightButtonIsPressed());
}

// Navigation ---------------------------------------------------------------------------------------------

struct Moves {
    std::vector<MoveDirection> dirs;
    void Watch(GameObject* go) {
        go->GetComponent<EventTrigger>()->AddListener(UiEventType::Move, [this](BaseEventData& d) {
            dirs.push_back(static_cast<AxisEventData&>(d).moveDir);
        });
    }
};

TEST(UiNavigation, AHeldDirectionMovesAtOnceAgainAfterTheDelayThenAtTheRate) {
    // Down held from frame 2; frame 2 + k is k/60 s later. The repeat delay is 0.5 s, the rate 10 a second,
    // each reached in the first frame past it (30 or 31 frames, then 6 or 7); the rows stay clear of those.
    OverlayRig rig("2 key Down down\n");
    GameObject* pick = rig.Find("Menu/Pick");
    Moves moves;
    moves.Watch(pick);
    rig.StepTo(1);
    EventSystem::Current()->SetSelectedGameObject(pick);
    struct Row {
        int k;
        size_t moves;
    };
    for (const Row& r : {Row{0, 1}, Row{28, 1}, Row{33, 2}, Row{35, 2}, Row{40, 3}, Row{47, 4}}) {
        rig.StepTo(2 + r.k);
        EXPECT_EQ(moves.dirs.size(), r.moves) << r.k / 60.0 << " s after the press";
    }
    EXPECT_EQ(moves.dirs.front(), MoveDirection::Down);
}

TEST(UiNavigation, ADiagonalMovesVerticallyAndAHalfTiltedStickDoesNotMove) {
    OverlayRig rig("2 key Up down\n2 key Right down\n4 key Up up\n4 key Right up\n6 axis lefty 0.4\n");
    GameObject* pick = rig.Find("Menu/Pick");
    Moves moves;
    moves.Watch(pick);
    rig.StepTo(1);
    EventSystem::Current()->SetSelectedGameObject(pick);
    rig.StepTo(3);
    EXPECT_EQ(moves.dirs, std::vector<MoveDirection>{MoveDirection::Up});
    rig.StepTo(12);
    EXPECT_EQ(moves.dirs.size(), 1u) << "below the direction threshold";
    EXPECT_NE(EventSystem::Current()->CurrentInputModule(), nullptr);
}

TEST(UiNavigation, TwoTapsWithinAThirdOfASecondCountTwoClicks) {
    OverlayRig rig(Finger(3, 0, "down", MENU_BUTTON) + Finger(4, 0, "up", MENU_BUTTON) +
                   Finger(10, 0, "down", MENU_BUTTON) + Finger(11, 0, "up", MENU_BUTTON) +
                   Finger(40, 0, "down", MENU_BUTTON) + Finger(41, 0, "up", MENU_BUTTON));
    rig.WatchClicks("Menu/Button");
    rig.StepTo(42);
    EXPECT_EQ(rig.Clicks(0), (std::vector<int>{1, 2, 1}));
}

TEST(UiNavigation, APressTheSelectionTakesIsNotAlsoTheGames) {
    // Return is Submit and the game's Interact; pad B is Cancel and the game's Cancel (and Run).
    struct Case {
        const char* press;
        UiEventType event;
        bool (InputManager::*game)();
    };
    const Case cases[] = {
        {"3 key Return down\n", UiEventType::Submit, &InputManager::CheckIfInputConfirmWasPressed},
        {"3 pad b down\n", UiEventType::Cancel, &InputManager::CheckIfInputCancelWasPressed}};
    for (const Case& c : cases)
        for (bool selected : {true, false}) {
            OverlayRig rig(c.press);
            GameObject* pick = rig.Find("Menu/Pick");
            int events = 0;
            pick->GetComponent<EventTrigger>()->AddListener(c.event, [&](BaseEventData&) { ++events; });
            rig.StepTo(1);
            if (selected) EventSystem::Current()->SetSelectedGameObject(pick);
            rig.StepTo(3);
            EXPECT_EQ(events, selected ? 1 : 0) << c.press;
            EXPECT_EQ((InputManager::Instance()->*c.game)(), !selected)
                << c.press << (selected ? "the UI took the press" : "nothing selected: the game's");
        }
}

// The window lost its focus: nothing reaches the buttons.
class Unfocused : public BaseInput {
public:
    bool HasFocus() const override { return false; }
};

TEST(UiNavigation, WithoutFocusTouchesAreIgnored) {
    OverlayRig rig(Finger(3, 0, "down", RIGHT_ARROW));
    rig.Find("UI")->GetComponent<VelmoInputModule>()->SetInputOverride(std::make_unique<Unfocused>());
    rig.StepTo(4);
    EXPECT_FALSE(rig.Overlay().RightButtonIsPressed());
}

} // namespace
} // namespace velmo::test
