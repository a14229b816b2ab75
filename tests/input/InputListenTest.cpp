#include "input/InputTestSupport.h"

#include <string>
#include <vector>

namespace velmo::test {
namespace {

struct Outcome {
    std::vector<std::string> added;
    std::vector<std::string> rejected;
};

void Watch(InputActionSet& set, Outcome& out) {
    set.bindingAdded.Connect(
        [&out](InputAction& a, const InputBinding& b) { out.added.push_back(a.Name() + "=" + b.Name()); });
    set.bindingRejected.Connect([&out](InputAction& a, const InputBinding& b, BindingRejection why) {
        out.rejected.push_back(a.Name() + "=" + b.Name() + "/" + std::to_string(static_cast<int>(why)));
    });
}

TEST(InputListen, ReplacesAVettedKeyAndTheCapturingPressDoesNotAct) {
    InputRig rig("3 key Escape down\n3 key Escape up\n4 key K down\n5 key K up\n6 key K down\n");
    PlayerKeybinding& set = rig.Set();
    Outcome out;
    Watch(set, out);
    int vetted = 0;
    set.AddBindingFoundCallback([&](InputAction&, const InputBinding& b) {
        ++vetted;
        return !(b == InputBinding::Key(SDL_SCANCODE_ESCAPE));
    });
    rig.StepTo(2);
    set.Interact.action->ListenForBindingReplacing(InputBinding::Key(SDL_SCANCODE_Z));
    rig.StepTo(3);
    EXPECT_FALSE(set.Pause.WasPressed()) << "while listening the keys go to the listener";
    EXPECT_TRUE(set.Interact.action->IsListeningForBinding()) << "a vetoed key keeps listening";
    rig.StepTo(4);
    EXPECT_FALSE(set.IsListeningForBinding());
    EXPECT_FALSE(rig.Manager().CheckIfInputConfirmWasPressed()) << "the captured press does not act";
    rig.StepTo(5);
    EXPECT_FALSE(rig.Manager().CheckIfInputConfirmIsPressed());
    rig.StepTo(6);
    EXPECT_TRUE(rig.Manager().CheckIfInputConfirmWasPressed());
    EXPECT_EQ(vetted, 2);
    EXPECT_EQ(out.added, std::vector<std::string>{"Interact=K"});
    EXPECT_EQ(out.rejected, std::vector<std::string>{"Interact=Escape/0"});
    EXPECT_EQ(set.Interact.action->Bindings().front(), InputBinding::Key(SDL_SCANCODE_K));
    EXPECT_FALSE(set.Interact.action->HasBinding(InputBinding::Key(SDL_SCANCODE_Z)));
}

TEST(InputListen, PlayerSetAllowsSharedBindingsAndModifiersAlone) {
    InputRig rig("3 key Left Shift down\n");
    PlayerKeybinding& set = rig.Set();
    rig.StepTo(2);
    set.Special.action->ListenForBinding();
    rig.StepTo(3);
    EXPECT_TRUE(set.Special.action->HasBinding(InputBinding::Key(SDL_SCANCODE_LSHIFT))) << "Run has it too";
    EXPECT_TRUE(set.Run.action->HasBinding(InputBinding::Key(SDL_SCANCODE_LSHIFT)));
}

TEST(InputListen, PlainSetFormsCombinationsAndRefusesDuplicates) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<std::string> added;
        std::vector<std::string> rejected;
    };
    const std::vector<Case> cases = {
        {"modifier and key", "3 key Left Shift down\n4 key A down\n", {"Jump=Left Shift + A"}, {}},
        {"modifier alone", "3 key Left Ctrl down\n5 key Left Ctrl up\n", {"Jump=Left Ctrl"}, {}},
        {"key of another action", "3 key S down\n", {}, {"Jump=S/2"}},
        {"key it already has", "3 key Space down\n", {}, {"Jump=Space/1"}},
        {"pad button", "3 pad y down\n", {"Jump=Action4"}, {}},
        {"stick pushed past half way", "3 axis lefty 0.3\n4 axis lefty 0.8\n", {"Jump=LeftStickDown"}, {}},
        {"mouse not listened for", "3 key J down\n", {"Jump=J"}, {}},
    };
    for (const Case& c : cases) {
        InputRig rig(c.script);
        InputActionSet set;
        InputAction& jump = set.CreateAction("Jump");
        jump.AddDefaultBinding({SDL_SCANCODE_SPACE});
        set.CreateAction("Duck").AddDefaultBinding({SDL_SCANCODE_S});
        Outcome out;
        Watch(set, out);
        rig.StepTo(2);
        jump.ListenForBinding();
        rig.StepTo(6);
        EXPECT_EQ(out.added, c.added) << c.what;
        EXPECT_EQ(out.rejected, c.rejected) << c.what;
    }
}

TEST(InputListen, StopListeningLeavesTheBindingsAlone) {
    InputRig rig("3 key K down\n");
    PlayerKeybinding& set = rig.Set();
    rig.StepTo(2);
    set.Cancel.action->ListenForBinding();
    set.Cancel.action->StopListeningForBinding();
    rig.StepTo(3);
    EXPECT_EQ(set.Cancel.action->Bindings(), set.Cancel.action->DefaultBindings());
}

} // namespace
} // namespace velmo::test
