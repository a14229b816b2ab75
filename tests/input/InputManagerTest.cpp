#include "input/InputTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "game/controls/TouchButtonSource.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

std::vector<std::string> BindingNames(const InputAction& a) {
    std::vector<std::string> out;
    for (auto& b : a.Bindings())
        out.push_back(b.Name());
    return out;
}

TEST(InputBindings, DefaultTableAndActionOrder) {
    InputRig rig;
    PlayerKeybinding& set = rig.Set();
    struct Case {
        const char* action;
        std::vector<std::string> bindings;
    };
    const std::vector<Case> table = {
        {"MoveRight", {"Right", "LeftStickRight", "DPadRight"}},
        {"MoveLeft", {"Left", "LeftStickLeft", "DPadLeft"}},
        {"Right", {"Right", "LeftStickRight", "DPadRight"}},
        {"Left", {"Left", "LeftStickLeft", "DPadLeft"}},
        {"Up", {"Up", "LeftStickUp", "DPadUp"}},
        {"Down", {"Down", "LeftStickDown", "DPadDown"}},
        {"Interact", {"Z", "Space", "Return", "Action1"}},
        {"Cancel", {"X", "Action2"}},
        {"Run", {"Left Shift", "Action2"}},
        {"Special", {"C", "Action3"}},
        {"Pause", {"Escape", "Start", "Home", "Command"}},
        {"BookMenu", {"Tab", "Action4"}},
        {"BookMenuLeft", {"Q", "LeftBumper"}},
        {"BookMenuRight", {"E", "RightBumper"}},
        {"SkipDialog", {"Left Ctrl", "RightTrigger"}},
    };
    ASSERT_EQ(set.Actions().size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(set.Actions()[i]->Name(), table[i].action) << "action list order";
        EXPECT_EQ(BindingNames(*set.Actions()[i]), table[i].bindings) << table[i].action;
    }
    for (const char* dir : {"MoveRight", "MoveLeft", "Right", "Left", "Up", "Down"})
        EXPECT_FLOAT_EQ(set.GetAction(dir)->StateThreshold(), 0.6f) << dir;
    EXPECT_FLOAT_EQ(set.GetAction("Interact")->StateThreshold(), 0.0f);
    EXPECT_EQ(set.GetKeyBinding(PlayerKeybinding::KeyBindingType::SkipDialog), set.SkipDialog.action);
    EXPECT_EQ(set.GetKeyBinding(PlayerKeybinding::KeyBindingType::ArrowUpDown), nullptr);
}

TEST(InputEdges, TapInsideOneFrameCountsOnce) {
    InputRig rig("3 key Z down\n3 key Z up\n");
    InputManager& im = rig.Manager();
    rig.StepTo(3);
    EXPECT_TRUE(im.CheckIfInputConfirmWasPressed());
    EXPECT_TRUE(im.CheckIfInputInteractionWasPressed());
    EXPECT_FALSE(im.CheckIfInputConfirmIsPressed());
    EXPECT_TRUE(rig.Set().Interact.WasReleased());
    rig.StepTo(4);
    EXPECT_FALSE(im.CheckIfInputConfirmWasPressed());
    EXPECT_FALSE(rig.Set().Interact.WasReleased());
}

TEST(InputEdges, HoldGoesDownOnceAndReleasesOnce) {
    InputRig rig("2 key Down down\n5 key Down up\n");
    InputManager& im = rig.Manager();
    std::map<int, std::string> seen;
    for (int f = 1; f <= 6; ++f) {
        rig.StepTo(f);
        seen[f] = std::string(im.CheckIfInputDownWasPressed() ? "D" : "-") +
                  (im.CheckIfInputDownIsPressed() ? "H" : "-") +
                  (im.CheckIfInputDownWasReleased() ? "R" : "-");
    }
    std::map<int, std::string> expected = {{1, "---"}, {2, "DH-"}, {3, "-H-"},
                                           {4, "-H-"}, {5, "--R"}, {6, "---"}};
    EXPECT_EQ(seen, expected);
}

TEST(InputEdges, HalfTiltedStickFeedsTheAxisButPressesNothing) {
    InputRig rig("2 axis leftx 0.5\n2 axis lefty -0.5\n4 axis leftx 1\n");
    InputManager& im = rig.Manager();
    rig.StepTo(2);
    for (bool pressed : {im.CheckIfInputRightIsPressed(), im.CheckIfInputRightWasPressed(),
                         im.CheckIfInputMoveRightIsPressed(), im.CheckIfInputUpIsPressed()})
        EXPECT_FALSE(pressed);
    EXPECT_GT(im.HorizontalAxis(), 0.2f);
    EXPECT_LT(im.HorizontalAxis(), 0.6f);
    EXPECT_GT(im.VerticalAxis(), 0.2f) << "stick up is positive";
    rig.StepTo(4);
    EXPECT_TRUE(im.CheckIfInputRightWasPressed());
    EXPECT_TRUE(im.CheckIfInputMoveRightIsPressed());
    EXPECT_FLOAT_EQ(im.HorizontalAxis(), 1.0f);
}

TEST(InputEdges, LeftAndRightHeldCancelOut) {
    InputRig rig("2 key Left down\n2 key Right down\n");
    InputManager& im = rig.Manager();
    rig.StepTo(3);
    EXPECT_TRUE(im.CheckIfInputLeftIsPressed());
    EXPECT_TRUE(im.CheckIfInputRightIsPressed());
    EXPECT_FLOAT_EQ(im.HorizontalAxis(), 0.0f);
}

TEST(InputEdges, SharedPadButtonFiresCancelAndRun) {
    InputRig rig("2 key X down\n4 key X up\n4 pad b down\n");
    InputManager& im = rig.Manager();
    rig.StepTo(2);
    EXPECT_TRUE(im.CheckIfInputCancelWasPressed());
    EXPECT_FALSE(im.CheckIfInputRunIsPressed());
    rig.StepTo(4);
    EXPECT_TRUE(im.CheckIfInputCancelWasPressed());
    EXPECT_TRUE(im.CheckIfInputRunIsPressed());
}

TEST(InputEdges, AnyInputWasPressedCountsKeysAndMouseOnly) {
    InputRig rig("2 pad a down\n3 touch 0.5 0.5 down\n4 key Q down\n");
    InputManager& im = rig.Manager();
    rig.StepTo(2);
    EXPECT_FALSE(im.CheckIfAnyInputWasPressed());
    EXPECT_TRUE(im.CheckIfAnyInputIsPressed()) << "a held pad button counts as held";
    rig.StepTo(3);
    EXPECT_FALSE(im.CheckIfAnyInputWasPressed());
    rig.StepTo(4);
    EXPECT_TRUE(im.CheckIfAnyInputWasPressed());
}

TEST(InputEdges, ClearStateAcrossASceneChange) {
    InputRig rig("2 key Right down\n6 key Right up\n7 key Right down\n");
    InputManager& im = rig.Manager();
    rig.StepTo(3);
    ASSERT_TRUE(im.CheckIfInputRightIsPressed());
    // What the scene loader does after every load.
    ASSERT_TRUE(rig.te->Scenes().LoadScene("Other"));
    InputManager::Instance()->ClearInputState();
    EXPECT_EQ(InputManager::Instance(), &im) << "the first manager is kept, the scene's copy goes";
    EXPECT_FALSE(im.CheckIfInputRightIsPressed()) << "cleared at once";
    for (int f = 4; f <= 6; ++f) {
        rig.StepTo(f);
        EXPECT_FALSE(im.CheckIfInputRightIsPressed()) << "frame " << f;
        EXPECT_FALSE(im.CheckIfInputRightWasReleased()) << "frame " << f;
        EXPECT_FLOAT_EQ(im.HorizontalAxis(), 0.0f);
    }
    rig.StepTo(7);
    EXPECT_TRUE(im.CheckIfInputRightWasPressed()) << "pressed again";
    EXPECT_EQ(rig.te->Scenes().FindObjectsOfType<InputManager>().size(), 1u);
    EXPECT_FLOAT_EQ(im.buttonDirectionStateThreshold, 0.6f);
}

TEST(InputEdges, ClearStateLetsAnotherBindingPressAtOnce) {
    InputRig rig("2 key Right down\n4 pad dpright down\n");
    InputManager& im = rig.Manager();
    rig.StepTo(2);
    im.ClearInputState();
    rig.StepTo(3);
    EXPECT_FALSE(im.CheckIfInputRightIsPressed());
    rig.StepTo(4);
    EXPECT_TRUE(im.CheckIfInputRightWasPressed());
    EXPECT_TRUE(im.CheckIfInputRightIsPressed());
}

// Counts how often each touch button is asked, and answers held for the ones listed.
class FakeTouch : public Component, public TouchButtonSource {
public:
    std::map<Button, int> asked;
    std::vector<Button> held;
    bool TouchWasPressed(Button b) override { return Ask(b); }
    bool TouchIsPressed(Button b) override { return Ask(b); }
    bool TouchWasReleased(Button b) override { return Ask(b); }

private:
    bool Ask(Button b) {
        ++asked[b];
        return std::find(held.begin(), held.end(), b) != held.end();
    }
};

TEST(InputTouchSeam, BindingAnswersFirstAndTouchIsAskedOnlyWhenItSaysNo) {
    InputRig rig("2 key Right down\n");
    InputManager& im = rig.Manager();
    GameObject* go = rig.te->Scenes().CreateGameObject("Overlay");
    auto* touch = go->AddComponent<FakeTouch>();
    touch->held = {TouchButtonSource::Button::Cancel};
    im.SetTouchButtonSource(touch);
    rig.StepTo(2);
    EXPECT_TRUE(im.CheckIfInputRightIsPressed());
    EXPECT_EQ(touch->asked.count(TouchButtonSource::Button::RightArrow), 0u);
    EXPECT_FALSE(im.CheckIfInputLeftIsPressed());
    EXPECT_EQ(touch->asked[TouchButtonSource::Button::LeftArrow], 1);
    EXPECT_TRUE(im.CheckIfInputCancelIsPressed()) << "from the touch button";
    EXPECT_FALSE(im.CheckIfInputBookMenuLeftWasPressed());
    EXPECT_FALSE(im.CheckIfInputRunIsPressed());
    EXPECT_EQ(touch->asked.size(), 2u) << "book left/right and run have no touch button";
    EXPECT_FLOAT_EQ(im.HorizontalAxis(), 1.0f);
    rig.te->engine().Destroy(go);
    rig.StepTo(3);
    EXPECT_FALSE(im.CheckIfInputCancelIsPressed()) << "a destroyed overlay answers nothing";
}

TEST(InputLastDevice, PlatformFollowsTheDeviceOnPcAndStaysMobileOnMobile) {
    InputRig rig("2 key C down\n3 pad x down\n4 key C up\n4 key C down\n");
    InputManager& im = rig.Manager();
    using P = VelmoMainManager::Platform;
    std::vector<InputDevice> changes;
    rig.Set().lastInputTypeChanged.Connect([&](InputDevice d) { changes.push_back(d); });
    EXPECT_EQ(im.GetLastInputPlatform(P::Pc), P::Xbox) << "nothing used yet: an unknown style";
    rig.StepTo(2);
    EXPECT_EQ(rig.Set().LastDeviceClass(), InputDevice::Keyboard);
    EXPECT_EQ(im.GetLastInputPlatform(P::Pc), P::Pc);
    EXPECT_EQ(im.GetLastInputPlatform(), P::Mobile) << "this build";
    rig.StepTo(3);
    EXPECT_EQ(rig.Set().LastDeviceClass(), InputDevice::Gamepad);
    EXPECT_EQ(im.GetLastInputPlatform(P::Pc), P::Xbox);
    EXPECT_EQ(im.GetLastInputPlatform(), P::Mobile);
    rig.StepTo(4);
    EXPECT_EQ(rig.Set().LastDeviceClass(), InputDevice::Keyboard) << "re-press within the frame";
    EXPECT_EQ(changes,
              (std::vector<InputDevice>{InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Keyboard}));
}

TEST(InputLastDevice, PadStyleComesFromTheControllerType) {
    // A virtual pad reporting a known vendor and product; SDL derives the controller type from them.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    int index = -1;
    {
        InputRig rig;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x054C;
        desc.product_id = 0x09CC;
        desc.name = "Test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = index;
        Platform::Current()->Inject(added);
        rig.te->Step();
        ASSERT_EQ(rig.System().ConnectedPadCount(), 1);
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        SDL_Event press{};
        press.type = SDL_CONTROLLERBUTTONDOWN;
        press.cbutton.which = id;
        press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        Platform::Current()->Inject(press);
        rig.te->Step();
        EXPECT_EQ(rig.System().LastDevice(), InputDevice::Gamepad);
        EXPECT_STREQ(InputSystem::PadStyleName(rig.Set().LastDeviceStyle()), "PlayStation4");
        EXPECT_EQ(rig.Manager().GetLastInputPlatform(VelmoMainManager::Platform::Pc),
                  VelmoMainManager::Platform::Playstation);
        SDL_Event removed{};
        removed.type = SDL_CONTROLLERDEVICEREMOVED;
        removed.cdevice.which = id;
        Platform::Current()->Inject(removed);
        rig.te->Step();
        EXPECT_EQ(rig.System().ConnectedPadCount(), 0);
    }
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace
} // namespace velmo::test
