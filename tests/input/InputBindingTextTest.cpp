#include "input/InputTestSupport.h"

#include "engine/core/LogCapture.h"

#include <string>
#include <vector>

namespace velmo::test {
namespace {

std::vector<std::string> Snapshot(const InputActionSet& set) {
    std::vector<std::string> out;
    for (auto& a : set.Actions()) {
        std::string line = a->Name() + ":";
        for (auto& b : a->Bindings())
            line += " [" + b.Name() + "]";
        out.push_back(line);
    }
    return out;
}

TEST(InputBindingText, RoundTripKeepsEveryKindAndOrder) {
    InputRig rig;
    PlayerKeybinding& set = rig.Set();
    ASSERT_TRUE(set.Interact.action->ReplaceBinding(InputBinding::Key(SDL_SCANCODE_Z),
                                                    InputBinding::Key(SDL_SCANCODE_K)));
    set.Special.action->AddBinding(InputBinding::KeyCombination({SDL_SCANCODE_LSHIFT, SDL_SCANCODE_A}));
    set.Cancel.action->AddBinding(InputBinding::Mouse(MouseControl::RightButton));
    set.Up.action->RemoveBinding(InputBinding::Pad(PadControl::DPadUp));
    set.Pause.action->ClearBindings();
    const auto before = Snapshot(set);
    const std::string text = rig.Manager().SaveConfig();

    set.ResetToDefaults();
    ASSERT_NE(Snapshot(set), before);
    rig.Manager().LoadConfig(text);
    EXPECT_EQ(Snapshot(set), before);
    EXPECT_EQ(rig.Manager().SaveConfig(), text);
    EXPECT_EQ(set.Interact.action->Bindings()[0], InputBinding::Key(SDL_SCANCODE_K))
        << "in the replaced one's place";
    EXPECT_TRUE(set.Pause.action->Bindings().empty()) << "an action saved with no binding stays unbound";

    // Built once: a disable and enable of the manager keeps what was restored.
    rig.Manager().SetEnabled(false);
    rig.Manager().SetEnabled(true);
    EXPECT_EQ(Snapshot(rig.Set()), before);
}

TEST(InputBindingText, RestoredBindingsDriveTheQueries) {
    InputRig rig("3 key K down\n3 key Z down\n");
    PlayerKeybinding& set = rig.Set();
    set.Interact.action->ReplaceBinding(InputBinding::Key(SDL_SCANCODE_Z), InputBinding::Key(SDL_SCANCODE_K));
    const std::string text = set.Save();
    set.ResetToDefaults();
    rig.Manager().LoadConfig(text);
    rig.StepTo(3);
    EXPECT_TRUE(rig.Manager().CheckIfInputConfirmWasPressed());
    EXPECT_EQ(set.Interact.action->LastActiveBinding(), InputBinding::Key(SDL_SCANCODE_K));
}

TEST(InputBindingText, DamagedTextGivesTheDefaultsAndSaysWhy) {
    InputRig rig;
    PlayerKeybinding& set = rig.Set();
    const auto defaults = Snapshot(set);
    std::string good = set.Save();
    std::string many = R"({"format":1,"actions":[{"name":"Up","bindings":[)";
    for (int i = 0; i < 17; ++i)
        many += std::string(i ? "," : "") + R"({"keys":["A"]})";
    many += "]}]}";
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"not JSON", "key bindings"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not an object", "[1, 2]"},
        {"no format", R"({"actions": []})"},
        {"newer format", R"({"format": 2, "actions": []})"},
        {"format as text", R"({"format": "1", "actions": []})"},
        {"actions not a list", R"({"format": 1, "actions": {}})"},
        {"action without bindings", R"({"format": 1, "actions": [{"name": "Up"}]})"},
        {"action listed twice",
         R"({"format":1,"actions":[{"name":"Up","bindings":[]},{"name":"Up","bindings":[]}]})"},
        {"unknown key", R"({"format":1,"actions":[{"name":"Up","bindings":[{"keys":["NoSuchKey"]}]}]})"},
        {"empty combination", R"({"format":1,"actions":[{"name":"Up","bindings":[{"keys":[]}]}]})"},
        {"two kinds at once",
         R"({"format":1,"actions":[{"name":"Up","bindings":[{"pad":"Action1","mouse":"LeftButton"}]}]})"},
        {"unknown pad control", R"({"format":1,"actions":[{"name":"Up","bindings":[{"pad":"Action9"}]}]})"},
        {"pad control as number", R"({"format":1,"actions":[{"name":"Up","bindings":[{"pad":3}]}]})"},
        {"huge binding count", many},
        {"over the size limit", std::string(InputActionSet::MAX_TEXT_BYTES + 1, ' ')},
    };
    for (const Case& c : cases) {
        // A partly applied text would show here: the first action loses its bindings before the bad one.
        set.Up.action->ClearBindings();
        const auto edited = Snapshot(set);
        std::string error;
        EXPECT_FALSE(set.Load(c.text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(Snapshot(set), edited) << c.what << ": a failed load changes nothing";

        LogCapture::Clear();
        rig.Manager().LoadConfig(c.text);
        EXPECT_EQ(Snapshot(set), defaults) << c.what;
        EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "Key bindings could not be read")) << c.what;
    }

    LogCapture::Clear();
    rig.Manager().LoadConfig("");
    EXPECT_EQ(Snapshot(set), defaults) << "first start";
    EXPECT_TRUE(LogCapture::Lines().empty());
}

TEST(InputBindingText, ActionsTheTextDoesNotKnowKeepTheirDefaults) {
    InputRig rig;
    PlayerKeybinding& set = rig.Set();
    std::string error;
    ASSERT_TRUE(set.Load(
        R"({"format":1,"actions":[{"name":"Gone","bindings":[]},{"name":"Up","bindings":[{"keys":["w"]}]}]})",
        error))
        << error;
    EXPECT_EQ(set.Up.action->Bindings(), std::vector<InputBinding>{InputBinding::Key(SDL_SCANCODE_W)});
    EXPECT_EQ(set.Down.action->Bindings(), set.Down.action->DefaultBindings());
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "no action named 'Gone'"));
}

} // namespace
} // namespace velmo::test
