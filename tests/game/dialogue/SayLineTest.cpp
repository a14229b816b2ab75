// Say lines and choices through the real engine on tests/fixtures/dialogue-say: a world-canvas balloon, a
// choice box, Zuzu on a bench (an animator whose "sitTalk" state plays the clip Sit, which lowers her, and a
// sub-anchor for "sit"), a neighbour with an NPC anchor, custom tags and the flowchart "Chat".
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/DialogueService.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/DialogInput.h"
#include "game/dialogue/OrrinDialogMenuBox.h"
#include "game/dialogue/Writer.h"
#include "game/dialogue/commands/BaseOrrinSay.h"
#include "game/text/LocalizationManager.h"
#include "support/ServiceFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmo;

namespace {

struct SayRig {
    test::TestEngine te{"dialogue-say"};
    Flowchart* chat = nullptr;
    DialogBox* balloon = nullptr;
    OrrinDialogMenuBox* box = nullptr;
    std::vector<std::string> sounds;
    struct Sounds : test::NullAudio {
        std::vector<std::string>* heard = nullptr;
        void PlayOneShot(const std::string& path) override { heard->push_back(path); }
    } audio;
    test::Registered<AudioService> registeredAudio{audio};

    SayRig() {
        audio.heard = &sounds;
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Talk", LoadSceneMode::Single, &error)) << error;
        LocalizationManager::Init();
        LocalizationManager::SetActiveLanguage("English");
        chat = te.Scenes().Find("Chat")->GetComponent<Flowchart>();
        balloon = DialogBox::MainDialogBox();
        box = OrrinDialogMenuBox::Instance();
        EXPECT_TRUE(balloon && box && GlobalFlowchart::Existing());
        Step();
    }
    void Step(int frames = 1) { te.Step(frames); }
    void StepSeconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }
    void Run(const char* block) { EXPECT_TRUE(chat->ExecuteBlock(block)) << block; }
    // Down for one frame, then up.
    void Press(SDL_Scancode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = key;
            Platform::Current()->Inject(e);
            Step();
        }
    }
    void Confirm() { Press(SDL_SCANCODE_Z); }
    // A finger down for one frame at a world point, then up.
    void Tap(Vec3 world) {
        const Vec3 vp = Camera::Main()->WorldToViewportPoint(world);
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.x = vp.x;
            e.tfinger.y = 1 - vp.y;
            Platform::Current()->Inject(e);
            Step();
        }
    }
    Vec3 BalloonMiddle() {
        Vec2 c[4];
        balloon->dialogPanel.Get()->GetWorldCorners(c);
        return Vec3((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0);
    }
    Flowchart& Porch() { return *te.Scenes().Find("Porch")->GetComponent<Flowchart>(); }
    GameObject& Obj(const char* name) { return *te.Scenes().Find(name); }
    Animator& Anim(const char* name) { return *Obj(name).GetComponent<Animator>(); }
    Writer& W() { return *balloon->writer.Get(); }
    TextLabel& Name() { return *balloon->nameText.Get(); }
    std::vector<LogDialogData>& DialogueLog() { return GlobalFlowchart::Existing()->logDialogList; }
    void SetChapter(int c) { GlobalFlowchart::Existing()->SetIntegerVariable("general_chapter", c); }
};

void ExpectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

} // namespace

TEST(DialogueSay, BalloonStandsWhereTheLinePutsIt) {
    struct Case {
        const char* block;
        Vec2 at;
        const char* why;
    };
    const Case cases[] = {
        // The talk state is played and posed first: the clip Sit lowers Zuzu by 0.25 and its sub-anchor
        // answers (the plain anchor would say (0.2, 0.0), an unposed sit (0.3, -0.4)).
        {"Sit", {0.3f, -0.65f}, "sub-anchor of the posed talk clip"},
        {"Zuzu", {0.2f, 0.0f}, "plain anchor while idle"},
        // The camera placement wins over the speaker's anchor.
        {"Cam", {1 + 1.5f, 0.5f - 0.5f}, "camera + customPosition"},
        // Placed before the turn, so the mirror shows from the next line on; NPC anchors add 0.8.
        {"Face", {-1.5f + 0.4f, -1 + 0.1f + 0.8f}, "placed, then turned"},
    };
    for (const Case& c : cases) {
        SayRig rig;
        rig.Run(c.block);
        ExpectNear(rig.balloon->position, c.at, c.why);
        Vec3 root = rig.balloon->transform().Position();
        ExpectNear(Vec2(root.x, root.y), c.at, std::string(c.why) + " (root)");
        EXPECT_TRUE(rig.balloon->gameObject()->ActiveSelf()) << c.block;
        EXPECT_TRUE(rig.W().IsWriting()) << c.block;
    }

    SayRig rig;
    rig.Run("Sit");
    EXPECT_TRUE(rig.Anim("Zuzu").IsInState("sitTalk"));
    EXPECT_EQ(rig.Anim("Zuzu").CurrentClipName(), "Sit");
    EXPECT_EQ(rig.balloon->box.Get()->color, BaseOrrinSay::COLOR_ZUZU);
    rig.Confirm(); // completes the typing
    EXPECT_FALSE(LogCapture::Contains("after sit"));
    EXPECT_EQ(rig.W().PlainText(), "I will sit here.");
    rig.Confirm(); // advances: the end state, then the block goes on
    rig.Step();
    EXPECT_TRUE(rig.Anim("Zuzu").IsInState("idle"));
    EXPECT_TRUE(LogCapture::Contains("after sit"));

    // The neighbour turned on the first line, so the second one stands at the mirrored anchor.
    auto* sr = rig.Obj("Neighbour").GetComponent<SpriteRenderer>();
    EXPECT_FALSE(sr->flipX);
    rig.Run("Face");
    EXPECT_TRUE(sr->flipX);
    rig.StepSeconds(1);
    EXPECT_TRUE(LogCapture::Contains("after face"));
    rig.Run("Face");
    ExpectNear(rig.balloon->position, {-1.5f - 0.4f, -0.1f}, "mirrored anchor");
}

TEST(DialogueSay, OnAScreenCanvasTheCameraPlacementMovesTheContainerToThatScreenPoint) {
    SayRig rig;
    rig.balloon->gameObject()->GetComponent<Canvas>()->renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    rig.Run("Cam");
    rig.Step();
    // The camera stands at (1, 0.5); the line asks for (1.5, -0.5) from it.
    const Vec3 want = Camera::Main()->WorldToScreenPoint({2.5f, 0, 0});
    Vec2 origin;
    ASSERT_TRUE(Canvas::ScreenToLocal(*rig.balloon->container.Get(), Vec2(want.x, want.y), origin));
    ExpectNear(origin, {0, 0}, "the container's origin is drawn at the camera's point");
}

TEST(DialogueSay, NameLabelAndLogFollowTheChapterAndTheIdentity) {
    struct Case {
        int chapter;
        const char* block;
        int itemId;
        const char* shownName;
        const char* loggedSpeaker;
    };
    const Case cases[] = {
        {0, "Zuzu", 19, "", ""},
        {1, "Zuzu", 19, "Zuzu (en)", "Zuzu"},
        {0, "Neighbour", 32, "", ""},
        {1, "Neighbour", 32, "Zizo (en)", "Zizo"}, // the identity of the object's VelmoCharacter
        {1, "Baker", 17, "", "Baker"},             // named like no main character: logged, never shown
    };
    for (const Case& c : cases) {
        SayRig rig;
        rig.SetChapter(c.chapter);
        rig.Run(c.block);
        const std::string where = std::string(c.block) + " in chapter " + std::to_string(c.chapter);
        EXPECT_EQ(rig.Name().GetText(), c.shownName) << where;
        EXPECT_EQ(rig.Name().gameObject()->ActiveSelf(), *c.shownName != '\0') << where;
        ASSERT_EQ(rig.DialogueLog().size(), 1u) << where;
        EXPECT_EQ(rig.DialogueLog()[0].dID, "Talk_Chat/SAY.Chat." + std::to_string(c.itemId) + ".") << where;
        EXPECT_EQ(rig.DialogueLog()[0].cID, c.loggedSpeaker) << where;
    }
}

TEST(DialogueSay, LogIdIsTheLinesTermAndTheLogKeepsFifty) {
    SayRig rig;
    auto& log = rig.DialogueLog();
    for (int i = 0; i < VelmoMainManager::LOG_DIALOG_LIMIT; ++i)
        GlobalFlowchart::Existing()->AddLogDialog("old" + std::to_string(i), "");
    rig.Run("Localised");
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front().dID, "old1");
    EXPECT_EQ(log.back().dID, "Talk_Chat/SAY.Chat.30.");
    // The history page finds the line again by its id.
    EXPECT_EQ(LocalizationManager::GetMirelLocalizedValue("", log.back().dID), "Good morning, {$visitor}.");
    rig.StepSeconds(2);
    EXPECT_EQ(rig.W().PlainText(), "Good morning, Mimi.");
}

TEST(DialogueSay, AFlowchartWithoutALocalisationIdIsTranslatedUnderItsName) {
    SayRig rig;
    ASSERT_TRUE(rig.Porch().localizationId.empty());
    LocalizationManager::SetActiveLanguage("Japanese");
    ASSERT_TRUE(rig.Porch().ExecuteBlock("Greet"));
    rig.StepSeconds(2);
    EXPECT_EQ(rig.W().PlainText(), "ポーチから こんにちは。");
    EXPECT_EQ(rig.DialogueLog().back().dID, "Talk_Porch/SAY.Porch.2.");
    ASSERT_TRUE(rig.box->IsShown());
    EXPECT_EQ(rig.box->optionDisplayTextList, std::vector<std::string>{"いいよ"});
}

TEST(DialogueSay, ALineTakingABusyBalloonLetsTheOtherBlockGoOnAtTheFrameEnd) {
    SayRig rig;
    rig.Run("Hide"); // Chat's line waits for the player
    rig.Step(5);
    LogCapture::Clear();
    ASSERT_TRUE(rig.Porch().ExecuteBlock("Interrupt"));
    EXPECT_FALSE(LogCapture::Contains("after hidden line")); // only once this frame is over
    EXPECT_TRUE(LogCapture::Contains("Say line of flowchart 'Porch'"));
    EXPECT_TRUE(LogCapture::Contains("took the balloon from a line of flowchart 'Chat'"));
    rig.Step();
    EXPECT_TRUE(LogCapture::Contains("after hidden line"));
    // The new line stays, and the end of the old one did not fade it.
    rig.StepSeconds(1);
    EXPECT_EQ(rig.W().PlainText(), "Excuse me!");
    EXPECT_TRUE(rig.W().IsWaitingForInput());
    EXPECT_FLOAT_EQ(rig.balloon->TargetAlpha(), 1);
    rig.Confirm();
    rig.Step();
    EXPECT_TRUE(LogCapture::Contains("after interrupt"));
}

TEST(DialogueAdvance, ATapOnTheBalloonCompletesThenAdvances) {
    SayRig rig;
    DialogInput* input = rig.balloon->gameObject()->GetComponent<DialogInput>();
    input->nextClickDelay = 0.5f;
    rig.Run("Hide");
    rig.Step(2);
    rig.Tap(Vec3(-1.8f, 2.0f, 0)); // far off the balloon: nothing
    rig.Step();
    EXPECT_NE(rig.W().PlainText(), "Wait for me, I am coming.");
    rig.Tap(rig.BalloonMiddle()); // completes the typing
    rig.Step();
    EXPECT_EQ(rig.W().PlainText(), "Wait for me, I am coming.");
    EXPECT_TRUE(rig.W().IsWaitingForInput());
    rig.Tap(rig.BalloonMiddle()); // too soon after the last: ignored
    rig.Step();
    EXPECT_TRUE(rig.W().IsWaitingForInput());
    EXPECT_GT(input->IgnoreClickTimer(), 0.4f);
    rig.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(input->IgnoreClickTimer(), 0);
    EXPECT_FALSE(LogCapture::Contains("after hidden line"));
    rig.Tap(rig.BalloonMiddle()); // advances
    rig.Step();
    EXPECT_TRUE(LogCapture::Contains("after hidden line"));
}

TEST(DialogueSay, ALineShownOftenEnoughOnlyPlaysItsAnimation) {
    SayRig rig;
    rig.Run("Once");
    EXPECT_TRUE(rig.W().IsWriting());
    rig.Confirm();
    rig.Confirm();
    rig.Step();
    ASSERT_TRUE(LogCapture::Contains("after once"));
    EXPECT_EQ(rig.DialogueLog().size(), 1u);

    rig.Anim("Zuzu").Play("idle");
    LogCapture::Clear();
    rig.Run("Once"); // goes straight on, in the same call
    EXPECT_TRUE(LogCapture::Contains("after once"));
    EXPECT_TRUE(rig.Anim("Zuzu").IsInState("talk"));
    EXPECT_EQ(rig.DialogueLog().size(), 1u);
    EXPECT_FALSE(rig.W().IsWriting());
    EXPECT_FLOAT_EQ(rig.balloon->TargetAlpha(), 0); // faded after the first run, not shown again
}

TEST(DialogueSay, CompleteImmediatelyShowsTheWholeLineAtOnce) {
    struct Case {
        const char* block;
        const char* text;
        bool wholeAfterOneFrame;
    };
    const Case cases[] = {
        {"Quick", "All of it at once, no typing.", true},
        {"Hide", "Wait for me, I am coming.", false},
    };
    for (const Case& c : cases) {
        SayRig rig;
        rig.Run(c.block);
        rig.Step();
        EXPECT_EQ(rig.W().PlainText() == c.text, c.wholeAfterOneFrame) << rig.W().PlainText();
        EXPECT_EQ(rig.W().IsWaitingForInput(), c.wholeAfterOneFrame) << c.block;
    }
    SayRig rig;
    rig.Run("Quick");
    rig.Step();
    rig.Confirm(); // one press is enough: the typing is already done
    rig.Step();
    EXPECT_TRUE(LogCapture::Contains("after quick"));
}

TEST(DialogueSay, HidingTheBalloonEndsTheLinesWait) {
    struct Case {
        const char* what;
        std::function<void(SayRig&)> hide;
        bool stillActive;
    };
    const Case cases[] = {
        {"HideDialog fading", [](SayRig& r) { r.Run("HideNow"); }, true},
        {"HideDialog at once", [](SayRig& r) { r.Run("HideAtOnce"); }, false},
        {"scene change", [](SayRig&) { velmo::Service<DialogueService>("test")->ForceHideSpeechBalloon(); },
         false},
    };
    for (const Case& c : cases) {
        SayRig rig;
        rig.Run("Hide");
        rig.Step(5);
        ASSERT_TRUE(rig.W().IsWriting()) << c.what;
        c.hide(rig);
        rig.Step();
        EXPECT_TRUE(LogCapture::Contains("after hidden line")) << c.what;
        EXPECT_FALSE(rig.W().IsWriting()) << c.what;
        EXPECT_FLOAT_EQ(rig.balloon->TargetAlpha(), 0) << c.what;
        EXPECT_EQ(rig.balloon->gameObject()->ActiveSelf(), c.stillActive) << c.what;
        // The next line brings it back.
        rig.Run("Zuzu");
        EXPECT_TRUE(rig.balloon->gameObject()->ActiveSelf()) << c.what;
        EXPECT_TRUE(rig.W().IsWriting()) << c.what;
        EXPECT_FLOAT_EQ(rig.balloon->TargetAlpha(), 1) << c.what;
    }
}

TEST(DialogueSay, ALineOfAnUnloadedFlowchartEndsIntoNothing) {
    SayRig rig;
    std::string error;
    Scene* visit = rig.te.Scenes().LoadScene("Visit", LoadSceneMode::Additive, &error);
    ASSERT_TRUE(visit) << error;
    auto* visitor = rig.te.Scenes().Find("Visitor")->GetComponent<Flowchart>();
    ASSERT_TRUE(visitor->ExecuteBlock("Greet"));
    rig.Step(3);
    rig.te.Scenes().UnloadScene(visit);
    rig.Step();
    // The kept balloon still holds the line; finishing it reaches no command.
    rig.Confirm();
    rig.Confirm();
    rig.Step(3);
    EXPECT_FALSE(LogCapture::Contains("visitor done"));
    EXPECT_FALSE(rig.W().IsWriting());
    rig.Run("Neighbour");
    rig.StepSeconds(1);
    EXPECT_EQ(rig.W().PlainText(), "Hello.");
}

TEST(DialogueSay, CustomTagsAreReplacedBeforeVariables) {
    SayRig rig;
    // {shout} becomes bold; "~" becomes "@pet", which the next tag turns into a variable; the "[pet]" end
    // symbol has no replacement, so it stays; the tag on the inactive object does nothing.
    rig.Run("Tagged");
    rig.StepSeconds(2);
    EXPECT_EQ(rig.W().ShownText(), "<color=#DEC829>Hi</color> Mimi [pet]");

    rig.Obj("Shout").SetActive(false);
    LogCapture::Clear();
    rig.Run("Tagged");
    rig.StepSeconds(2);
    EXPECT_EQ(rig.W().ShownText(), "Hi Mimi [pet]");
    EXPECT_TRUE(LogCapture::Contains("Invalid text tag shout"));
}

namespace {
// What the frame's late update saw of the choice box and the picked block.
struct PickProbe : Component {
    Ref<Flowchart> chat;
    bool boxShown = false;
    int whyRuns = -1;

protected:
    void LateUpdate() override {
        boxShown = OrrinDialogMenuBox::Instance() && OrrinDialogMenuBox::Instance()->IsShown();
        whyRuns = chat.Get() ? chat.Get()->GetExecutionCount("Why") : -1;
    }
};
} // namespace

TEST(DialogueChoice, OptionsCycleCompleteAndPickAtTheEndOfTheFrame) {
    SayRig rig;
    rig.te.Types().Register<PickProbe>("PickProbe");
    auto* probe = rig.te.Scenes().CreateGameObject("Probe")->AddComponent<PickProbe>();
    probe->chat = rig.chat;
    OrrinDialogMenuBox& box = *rig.box;

    rig.Run("Ask");
    EXPECT_FALSE(box.IsShown());
    rig.Confirm();
    rig.Confirm(); // the line ends; the options fill the box
    rig.Step();
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(box.NumOption(), 3);
    EXPECT_TRUE(LogCapture::Contains("choice offered"));
    // Preselecting options that do not exist (a number, a variable) is refused with a warning.
    EXPECT_EQ(LogCapture::Count("does not exist"), 2);
    EXPECT_EQ(box.indexSelected, 0);
    // At Zuzu's anchor.
    Vec3 at = box.transform().Position();
    ExpectNear(Vec2(at.x, at.y), {0.2f, 0.0f}, "choice box at the speaker");

    rig.Press(SDL_SCANCODE_RIGHT); // still popping in
    EXPECT_EQ(box.indexSelected, 0);
    EXPECT_TRUE(rig.sounds.empty());
    rig.StepSeconds(1);

    struct Move {
        SDL_Scancode key;
        int index;
    };
    const Move moves[] = {{SDL_SCANCODE_LEFT, 2}, {SDL_SCANCODE_RIGHT, 0}, {SDL_SCANCODE_RIGHT, 1}};
    for (const Move& m : moves) {
        rig.Press(m.key);
        EXPECT_EQ(box.indexSelected, m.index);
    }
    EXPECT_EQ(rig.sounds, std::vector<std::string>(3, OrrinDialogMenuBox::SCROLL_SOUND));
    EXPECT_TRUE(box.typeWriter.Get()->IsWriting());

    rig.Confirm(); // completes the typing of "Why?"
    EXPECT_TRUE(box.IsShown());
    EXPECT_FALSE(box.typeWriter.Get()->IsWriting());
    EXPECT_EQ(rig.chat->GetExecutionCount("Why"), 0);

    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_Z;
    Platform::Current()->Inject(down);
    rig.Step(); // picks
    EXPECT_FALSE(probe->boxShown);
    EXPECT_EQ(probe->whyRuns, 0); // not yet at the frame's late update
    EXPECT_EQ(rig.chat->GetExecutionCount("Why"), 1);
    EXPECT_TRUE(LogCapture::Contains("picked why"));
    EXPECT_FALSE(box.IsShown());
    down.type = SDL_KEYUP;
    Platform::Current()->Inject(down);
    rig.Step();

    // Asked again: the visited option is left out.
    rig.Run("Ask");
    rig.Confirm();
    rig.Confirm();
    rig.Step();
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(box.optionDisplayTextList,
              (std::vector<std::string>{"Thank you so much for the bread", "Bye"}));
}

TEST(DialogueChoice, AChoiceWithEveryOptionHiddenNeverOpens) {
    SayRig rig;
    rig.Run("Why");
    rig.Run("AskHidden");
    rig.Step();
    EXPECT_TRUE(LogCapture::Contains("nothing to choose"));
    EXPECT_FALSE(rig.box->IsShown());
    EXPECT_EQ(rig.box->NumOption(), 0);
}

TEST(DialogueChoice, HidingAndPreselectingMayReadVariables) {
    {
        // "Never" is hidden by a boolean variable, read when the option is reached.
        SayRig rig;
        rig.Run("Why");
        rig.chat->SetBooleanVariable("neverHidden", false);
        rig.Run("AskHidden");
        rig.Step();
        ASSERT_TRUE(rig.box->IsShown());
        EXPECT_EQ(rig.box->optionDisplayTextList, std::vector<std::string>{"Never"});
    }
    {
        SayRig rig;
        rig.chat->SetIntegerVariable("badPick", 2);
        rig.Run("Ask");
        rig.Confirm();
        rig.Confirm();
        rig.Step();
        ASSERT_TRUE(rig.box->IsShown());
        EXPECT_EQ(rig.box->indexSelected, 2) << "the integer variable's value";
        EXPECT_EQ(LogCapture::Count("does not exist"), 1) << "only the literal 7 is refused";
    }
}
