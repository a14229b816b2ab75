// The code-lock box through the real engine on tests/fixtures/dialogue-lock: the box of six wheels (each
// with tap arrows), OK and Back buttons, and the flowchart "Door" whose blocks open it for 407 (no
// variable), for 5000 kept in the global integer lock_code, and for codes the box cannot hold; the result
// blocks log "right code", "wrong code" and "cancelled".
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/dialogue/PasswordDialogBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo;

namespace {

struct LockRig {
    test::TestEngine te{"dialogue-lock"};
    Flowchart* door = nullptr;
    PasswordDialogBox* box = nullptr;
    std::vector<std::string> sounds;
    struct Sounds : test::NullAudio {
        std::vector<std::string>* heard = nullptr;
        void PlayOneShot(const std::string& path) override { heard->push_back(path); }
    } audio;
    test::Registered<AudioService> registeredAudio{audio};
    test::NullPlayer player;
    test::Registered<PlayerService> registeredPlayer{player};

    LockRig() {
        audio.heard = &sounds;
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Lock", LoadSceneMode::Single, &error)) << error;
        door = te.Scenes().Find("Door")->GetComponent<Flowchart>();
        box = PasswordDialogBox::Instance();
        EXPECT_TRUE(door && box);
        te.Step();
    }
    void Step(int frames = 1) { te.Step(frames); }
    // Opens the box and waits for its pop-in, which runs on real time while the game's time stands still.
    void Open(const char* block) {
        EXPECT_TRUE(door->ExecuteBlock(block)) << block;
        for (int i = 0; i < 120 && box->inTransition; ++i)
            Step();
        EXPECT_TRUE(box->IsShown() && !box->inTransition) << block;
        sounds.clear();
    }
    void Press(SDL_Scancode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = key;
            Platform::Current()->Inject(e);
            Step();
        }
    }
    // Keys by letter: U(p) D(own) L(eft) R(ight) Z (confirm) X (cancel).
    void Keys(const std::string& keys) {
        for (char k : keys)
            Press(k == 'U'   ? SDL_SCANCODE_UP
                  : k == 'D' ? SDL_SCANCODE_DOWN
                  : k == 'L' ? SDL_SCANCODE_LEFT
                  : k == 'R' ? SDL_SCANCODE_RIGHT
                  : k == 'Z' ? SDL_SCANCODE_Z
                             : SDL_SCANCODE_X);
    }
    // A finger down for one frame in the middle of a UI object, then up.
    void Tap(const std::string& path) {
        GameObject* go = te.Scenes().Find("CodeLock/Panel/" + path);
        ASSERT_NE(go, nullptr) << path;
        Vec2 c[4];
        RectTransform::Of(*go).GetWorldCorners(c);
        const Vec3 vp =
            Camera::Main()->WorldToViewportPoint(Vec3((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0));
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.x = vp.x;
            e.tfinger.y = 1 - vp.y;
            Platform::Current()->Inject(e);
            Step();
        }
    }
    // The digits the shown wheels show, "000".
    std::string Shown() {
        std::string s;
        for (auto& r : box->digitTexts)
            if (TextLabel* l = r.Get(); l && l->gameObject()->ActiveSelf()) s += l->text;
        return s;
    }
    int StoredCode() { return GlobalFlowchart::Existing()->GetIntegerVariable("lock_code"); }
    void Store(int v) { GlobalFlowchart::Existing()->SetIntegerVariable("lock_code", v); }
};

} // namespace

TEST(DialogueCodeLock, WheelsTurnAndWrapWhileTheArrowFollowsTheSelectedWheel) {
    struct Case {
        const char* keys;
        const char* shown;
        int selected;
    };
    const Case cases[] = {
        {"", "000", 0},     {"U", "100", 0},   {"D", "900", 0},  {"UUUUUUUUUU", "000", 0},
        {"L", "000", 2},    {"RRR", "000", 0}, {"LD", "009", 2}, {"UUUURRUUUUUUU", "407", 2},
        {"RUDD", "090", 1},
    };
    for (const Case& c : cases) {
        LockRig rig;
        rig.Open("Open");
        rig.Keys(c.keys);
        EXPECT_EQ(rig.Shown(), c.shown) << c.keys;
        EXPECT_EQ(rig.box->indexSelected, c.selected) << c.keys;
        EXPECT_EQ(rig.sounds.size(), std::string(c.keys).size()) << "a scroll sound per move: " << c.keys;
        for (const std::string& s : rig.sounds)
            EXPECT_EQ(s, PasswordDialogBox::SCROLL_SOUND);
        const float arrowX = rig.box->arrowSelect.Get()->transform.Position().x;
        const float wheelX = rig.box->digitTexts[c.selected].Get()->gameObject()->transform.Position().x;
        EXPECT_NEAR(arrowX, wheelX, 1e-4) << c.keys;
    }
}

TEST(DialogueCodeLock, ConfirmAndCancelStartTheirBlocksAtTheFrameEndAndGiveTimeBack) {
    struct Case {
        const char* keys;
        const char* logged;
        bool controlBack;
    };
    const Case cases[] = {
        {"UUUURRUUUUUUUZ", "right code", false},  // 4 0 7
        {"UUUURRUUUUUUUUZ", "wrong code", false}, // 4 0 8
        {"Z", "wrong code", false},
        {"UX", "cancelled", true}, // Cancel also hands the player back
    };
    for (const Case& c : cases) {
        LockRig rig;
        rig.player.controllable = false;
        TimeManager::Instance().SetSecondaryTimeScaleMultiplier(0.5f);
        rig.Open("Open");
        EXPECT_FLOAT_EQ(Time::timeScale, 0) << "gameplay stands still while the box is open";
        rig.Keys(c.keys);
        EXPECT_TRUE(LogCapture::Contains(c.logged)) << c.keys;
        for (const char* other : {"right code", "wrong code", "cancelled"})
            if (std::string(other) != c.logged) {
                EXPECT_FALSE(LogCapture::Contains(other)) << c.keys;
            }
        EXPECT_FALSE(rig.box->IsShown()) << c.keys;
        EXPECT_FLOAT_EQ(TimeManager::Instance().secondaryTimeScaleMultiplier, 0.5f)
            << "the multiplier set before the box opened comes back: " << c.keys;
        EXPECT_EQ(rig.player.controllable, c.controlBack) << c.keys;
    }

    // The result starts after the box is gone, at the end of the frame that confirmed.
    LockRig rig;
    rig.Open("Open");
    rig.box->Confirm();
    EXPECT_FALSE(rig.box->IsShown());
    EXPECT_FALSE(LogCapture::Contains("wrong code"));
    rig.Step();
    EXPECT_TRUE(LogCapture::Contains("wrong code"));
}

TEST(DialogueCodeLock, TapsOnTheWheelsAndButtonsDoWhatTheKeysDo) {
    LockRig rig;
    rig.Open("Open");
    for (int i = 0; i < 4; ++i)
        rig.Tap("Wheels/Digit0/Up");
    for (int i = 0; i < 3; ++i)
        rig.Tap("Wheels/Digit2/Down"); // 0, 9, 8, 7
    EXPECT_EQ(rig.Shown(), "407");
    EXPECT_EQ(rig.box->indexSelected, 2) << "a tapped wheel is selected";
    rig.Tap("Buttons/Confirm");
    EXPECT_TRUE(LogCapture::Contains("right code"));

    rig.Open("Open");
    rig.Tap("Buttons/Cancel");
    EXPECT_TRUE(LogCapture::Contains("cancelled"));
    EXPECT_FALSE(rig.box->IsShown());
}

TEST(DialogueCodeLock, AStoredCodeShowsAgainAsItWasEntered) {
    LockRig rig;
    rig.Open("OpenStored"); // 5000: four wheels
    EXPECT_EQ(rig.Shown(), "0000");
    rig.Keys("RURUURUUUZ"); // 0 1 2 3
    EXPECT_EQ(rig.StoredCode(), 123) << "read as a number";
    rig.Open("OpenStored");
    EXPECT_EQ(rig.Shown(), "0123") << "right-aligned, as it was entered";

    struct Case {
        int stored;
        const char* shown;
    };
    const Case cases[] = {{52, "0052"}, {5000, "5000"}, {0, "0000"}, {-7, "0000"}, {99999, "0000"}};
    for (const Case& c : cases) {
        rig.Keys("X");
        rig.Store(c.stored);
        LogCapture::Clear();
        rig.Open("OpenStored");
        EXPECT_EQ(rig.Shown(), c.shown) << c.stored;
        EXPECT_EQ(LogCapture::Contains("does not fit 4 wheels"), c.stored < 0 || c.stored > 9999) << c.stored;
    }
}

TEST(DialogueCodeLock, CodesAndInputsTheBoxCannotHoldAreRefusedWithoutOverflow) {
    LockRig rig;
    for (const char* block : {"OpenWide", "OpenNegative"}) {
        LogCapture::Clear();
        EXPECT_TRUE(rig.door->ExecuteBlock(block));
        rig.Step();
        EXPECT_FALSE(rig.box->IsShown()) << block;
        EXPECT_TRUE(LogCapture::Contains("Code lock: the code")) << block;
        EXPECT_FLOAT_EQ(Time::timeScale, 1) << block;
    }

    // Ten wheels of nines do not fit the variable: it keeps its value, and the code is still judged.
    GameObject* extra = rig.te.Scenes().CreateGameObject("MoreWheels");
    for (int i = 0; i < 4; ++i)
        rig.box->digitTexts.push_back(
            rig.te.Scenes().CreateGameObject("W" + std::to_string(i), extra)->AddComponent<TextLabel>());
    auto asset = std::make_shared<VariableIntAsset>();
    asset->key = "lock_code";
    rig.Store(31);
    ASSERT_TRUE(rig.box->Show(1000000000, asset, rig.door, "Right", "Wrong", Vec2(), true, true, ""));
    for (int i = 0; i < 120 && rig.box->inTransition; ++i)
        rig.Step();
    rig.box->digits.assign(10, 9);
    rig.box->Confirm();
    rig.Step();
    EXPECT_EQ(rig.StoredCode(), 31);
    EXPECT_TRUE(LogCapture::Contains("9999999999 does not fit the variable"));
    EXPECT_TRUE(LogCapture::Contains("wrong code"));
}

TEST(DialogueCodeLock, TheBoxIgnoresInputDuringItsPopInAndASecondOpeningAndHidesOnAReset) {
    LockRig rig;
    ASSERT_TRUE(rig.door->ExecuteBlock("Open"));
    rig.Keys("U");                               // still popping in
    ASSERT_TRUE(rig.door->ExecuteBlock("Open")); // ignored; the command goes on
    EXPECT_EQ(LogCapture::Count("after open"), 2);
    for (int i = 0; i < 120 && rig.box->inTransition; ++i)
        rig.Step();
    EXPECT_EQ(rig.Shown(), "000");
    EXPECT_EQ(rig.box->indexSelected, 0);

    VelmoMainManager::ResetGame(false, false);
    EXPECT_FALSE(rig.box->IsShown());
    EXPECT_FLOAT_EQ(TimeManager::Instance().secondaryTimeScaleMultiplier, 1);
    rig.Keys("Z");
    EXPECT_FALSE(LogCapture::Contains("wrong code")) << "a hidden box forgets its blocks";
}
