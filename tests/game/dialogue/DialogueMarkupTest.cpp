#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/TextLabel.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/core/WriterPause.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/DialogInput.h"
#include "game/dialogue/TextTagParser.h"
#include "game/dialogue/Writer.h"
#include "support/ServiceFakes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo;
using T = TextTagToken::Type;

TEST(DialogueMarkup, TagsBecomeTokens) {
    struct Case {
        const char* text;
        std::vector<T> types;
    };
    const Case cases[] = {
        {"{b}Key{/b}", {T::BoldStart, T::Words, T::BoldEnd}},
        {"{item}B{/item}{people}C{/people}",
         {T::ItemStart, T::Words, T::ItemEnd, T::PeopleStart, T::Words, T::PeopleEnd}},
        {"a{}b", {T::Words, T::Words}},
        {"{w=0.5}{w}{wp=1}{wp}{/wp}{s=10}{s}{/s}",
         {T::Wait, T::Wait, T::WaitOnPunctuationStart, T::WaitOnPunctuationStart, T::WaitOnPunctuationEnd,
          T::SpeedStart, T::SpeedStart, T::SpeedEnd}},
        {"{wi}{wc}{wvo}{c}{x}{m=Hi}",
         {T::WaitForInputNoClear, T::WaitForInputAndClear, T::WaitForVoiceOver, T::Clear, T::Exit,
          T::Message}},
        {"{vpunch=1}{hpunch}{punch}{flash=0.1}", {T::VerticalPunch, T::HorizontalPunch, T::Punch, T::Flash}},
        {"{audio=a}{audioloop=a}{audiopause=a}{audiostop=a}",
         {T::Audio, T::AudioLoop, T::AudioPause, T::AudioStop}},
        {"{color=red}A{/color}{size=20}B{/size}{i}C{/i}",
         {T::ColorStart, T::Words, T::ColorEnd, T::SizeStart, T::Words, T::SizeEnd, T::ItalicStart, T::Words,
          T::ItalicEnd}},
        {"open { never closed", {T::Words}},
    };
    for (const Case& c : cases) {
        auto tokens = TextTagParser::Tokenize(c.text);
        std::vector<T> got;
        for (auto& t : tokens)
            got.push_back(t.type);
        EXPECT_EQ(got, c.types) << c.text;
    }
    EXPECT_EQ(TextTagParser::Tokenize("{c}  \n hello")[1].text, "hello"); // blanks after a clear go
    EXPECT_EQ(TextTagParser::Tokenize("{m=Door Open}")[0].paramList, std::vector<std::string>{"Door Open"});
    EXPECT_EQ(static_cast<int>(T::ItemStart), 29);
    EXPECT_EQ(static_cast<int>(T::PeopleEnd), 32);
}

TEST(DialogueMarkup, UnknownTagsWarnAndVanish) {
    LogCapture log;
    auto tokens = TextTagParser::Tokenize("a{Item}b");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].text + tokens[1].text, "ab");
    EXPECT_TRUE(log.Contains("Invalid text tag Item"));
}

namespace {
struct WriterRig {
    test::TestEngine te{"core"};
    Writer* w = nullptr;
    TextLabel* label = nullptr;
    WriterRig() {
        te.Scenes().LoadScene("Empty");
        GameObject* go = te.Scenes().CreateGameObject("Story");
        label = go->AddComponent<TextLabel>();
        w = go->AddComponent<Writer>();
        w->targetText = label;
        w->writingSpeed = 0; // words at once: the markup is what is tested
    }
};
} // namespace

TEST(DialogueMarkup, ColourSpansAreSingleAndNeverBold) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"{b}Key{/b}", "<color=#DEC829>Key</color>"},
        {"{color=red}A {item}B{/item} C{/color}", "<color=red>A </color><color=#D45F2C>B</color> C"},
        {"{people}Ann{/people}!", "<color=#6C4593>Ann</color>!"},
    };
    WriterRig rig;
    for (const Case& c : cases) {
        bool done = false;
        rig.w->Write(c.text, true, false, false, false, "", [&] { done = true; });
        EXPECT_TRUE(done) << c.text;
        EXPECT_EQ(rig.label->GetText(), c.shown) << c.text;
    }
}

namespace {
// Every sound the writer asks for, in order; the voice-over plays until the test ends it.
struct HeardAudio : test::NullAudio {
    std::vector<std::string> calls;
    bool voicePlaying = false;
    void PlayTextSound(const std::string& p, bool loop) override {
        calls.push_back((loop ? "loop " : "play ") + p);
    }
    void PauseTextSound(const std::string& p) override { calls.push_back("pause " + p); }
    void StopTextSound(const std::string& p) override { calls.push_back("stop " + p); }
    void PlayVoiceOver(const std::string& p) override {
        calls.push_back("voice " + p);
        voicePlaying = true;
    }
    void StopVoiceOver() override {
        calls.push_back("voice stop");
        voicePlaying = false;
    }
    bool VoiceOverPlaying() const override { return voicePlaying; }
};
} // namespace

TEST(DialogueMarkup, RuntimeTagsShowTheirEffects) {
    struct Case {
        const char* text;
        const char* voiceOver; // also waits for it
        const char* shown;
        std::vector<std::string> sounds;
        bool shakesX, shakesY, flashes;
        int doneAfterFrames; // the voice-over ends after frame 30
    };
    const Case cases[] = {
        {"{size=20}B{/size} {size=big}C{/size}",
         "",
         "<size=20>B</size> <size=16>C</size>",
         {},
         false,
         false,
         false,
         1},
        {"{vpunch=10,0.3}A", "", "A", {}, false, true, false, 1},
        {"{hpunch}A", "", "A", {}, true, false, false, 1},
        {"{punch=4,0.2}A", "", "A", {}, true, true, false, 1},
        {"{flash=0.1}A", "", "A", {}, false, false, true, 1},
        {"{audio=event:/a}{audioloop=event:/b}{audiopause=event:/b}{audiostop=event:/b}A",
         "",
         "A",
         {"play event:/a", "loop event:/b", "pause event:/b", "stop event:/b"},
         false,
         false,
         false,
         1},
        {"Hi", "event:/VO/hi", "Hi", {"voice event:/VO/hi", "voice stop"}, false, false, false, 31},
    };
    for (const Case& c : cases) {
        test::TestEngine te{"dialogue-say"};
        HeardAudio audio;
        test::Registered<AudioService> registered{audio};
        ASSERT_TRUE(te.Scenes().LoadScene("Talk"));
        DialogBox* balloon = DialogBox::MainDialogBox();
        Writer* w = balloon->writer.Get();
        w->writingSpeed = 0;
        balloon->SetWorldPosition(Vec2(0, 0));
        int doneAt = -1;
        float maxX = 0, maxY = 0;
        bool flashed = false;
        const bool vo = *c.voiceOver != '\0';
        balloon->Say("", c.text, true, false, true, true, vo, c.voiceOver, [&] { doneAt = 0; });
        for (int frame = 1; frame <= 60; ++frame) {
            if (frame == 31) audio.voicePlaying = false;
            te.Step();
            if (doneAt == 0) doneAt = frame;
            const Vec3 at = balloon->transform().Position();
            maxX = std::max(maxX, std::fabs(at.x));
            maxY = std::max(maxY, std::fabs(at.y));
            flashed |= FrameBuffer::Of(te.engine().Frame()).At(1, 1) == 0xFFFFFFFF;
        }
        EXPECT_EQ(w->ShownText(), c.shown) << c.text;
        EXPECT_EQ(audio.calls, c.sounds) << c.text;
        EXPECT_EQ(doneAt, c.doneAfterFrames) << c.text;
        // A shake stays within its strength (asset pixels at 100 per unit) and ends where it began.
        EXPECT_EQ(maxX > 0, c.shakesX) << c.text;
        EXPECT_EQ(maxY > 0, c.shakesY) << c.text;
        EXPECT_LE(std::max(maxX, maxY), 0.1f + 1e-4f) << c.text;
        EXPECT_EQ(balloon->transform().Position(), Vec3(0, 0, 0)) << c.text;
        // The flash whitens the whole screen and is gone again.
        EXPECT_EQ(flashed, c.flashes) << c.text;
        EXPECT_NE(FrameBuffer::Of(te.engine().Frame()).At(1, 1), 0xFFFFFFFFu) << c.text;
    }
}

TEST(DialogueMarkup, WriterWaitsForInputAndHonoursThePause) {
    WriterRig rig;
    rig.w->writingSpeed = 10;
    int done = 0;
    rig.w->Write("abc", true, true, false, false, "", [&] { ++done; });
    EXPECT_TRUE(rig.w->CanBeSkipped);
    rig.te.Step(1, 0.05f);
    EXPECT_EQ(rig.w->PlainText(), "a");
    Object owner;
    WriterPause::Hold(&owner);
    rig.te.Step(10, 0.05f);
    EXPECT_EQ(rig.w->PlainText(), "a"); // held before the next character
    WriterPause::Release(&owner);
    rig.w->OnNextLineEvent(); // typing: the rest at once
    rig.te.Step(1, 0.05f);
    EXPECT_EQ(rig.w->PlainText(), "abc");
    EXPECT_TRUE(rig.w->IsWaitingForInput());
    EXPECT_EQ(done, 0);
    rig.w->OnNextLineEvent(); // waiting: go on
    rig.te.Step(1, 0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rig.w->IsWriting());
    // A forced stop ends the line, so nothing waits on it.
    rig.w->Write("long line", true, true, false, false, "", [&] { ++done; });
    rig.w->Stop();
    EXPECT_EQ(done, 2);
}

TEST(DialogueMarkup, ANextLineRequestCutsTheRunningWaitShort) {
    // Whatever the writer is waiting on (a slow character, a punctuation pause, a {w}), the press shows
    // the rest in the next frame, so a second press is not swallowed by the wait.
    struct Case {
        const char* text;
        float speed;
        float punctuationPause;
    };
    const Case cases[] = {{"abc", 1, 0}, {"a{w=5}bc", 60, 0}, {"a.bc", 60, 10}};
    for (const Case& c : cases) {
        WriterRig rig;
        rig.w->writingSpeed = c.speed;
        rig.w->punctuationPause = c.punctuationPause;
        rig.w->Write(c.text, true, true, false, false, "", {});
        rig.te.Step(2, 0.02f);
        ASSERT_TRUE(rig.w->IsWriting()) << c.text;
        EXPECT_NE(rig.w->PlainText().back(), 'c') << c.text;
        rig.w->OnNextLineEvent();
        rig.te.Step(1, 0.02f);
        EXPECT_EQ(rig.w->PlainText().back(), 'c') << c.text;
        EXPECT_TRUE(rig.w->IsWaitingForInput()) << c.text;
    }
}

TEST(DialogueAdvance, OnlySkippableLinesOutsideMenus) {
    using G = DialogInput::Gate;
    struct Case {
        G g;
        bool want;
    };
    const Case cases[] = {
        {{true, false, false, true, true, true, false}, true},
        {{true, false, false, true, true, false, true}, true},                 // SkipDialog held
        {{true, false, false, true, false, true, false}, false},               // line not waiting for input
        {{true, true, false, true, true, true, false}, false},                 // pause menu open
        {{true, false, true, true, true, true, false}, false},                 // debug panel
        {{false, false, false, true, true, true, false}, false},               // no event system
        {{true, false, false, false, true, true, false}, false},               // not writing
        {{true, false, false, true, true, false, false}, false},               // nothing pressed
        {{true, false, false, true, true, false, false, true, false}, true},   // a tap on the dialog
        {{true, false, false, true, false, false, false, true, false}, false}, // tap, line not skippable
        {{true, true, false, true, true, false, false, true, false}, false},   // tap, pause menu open
        {{true, false, false, true, true, true, false, false, true}, false},   // choice box offers options
        {{true, false, false, true, true, false, false, true, true}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(DialogInput::WantsNextLine(cases[i].g), cases[i].want) << i;
}

TEST(DialogueBalloon, ClampsGridAndTail) {
    DialogBox::View v;
    v.center = Vec2(0, 0);
    v.halfWidth = 3.2f;
    v.halfHeight = 1.8f;
    v.ppu = 100;
    // Sticking out 0.5 to the right: ends 15 px inside.
    EXPECT_NEAR(3.7f + DialogBox::ClampRight(v, 3.7f), 3.2f - 0.15f, 1e-5);
    EXPECT_EQ(DialogBox::ClampRight(v, 1.0f), 0);
    EXPECT_NEAR(-3.5f + DialogBox::ClampLeft(v, -3.5f), -3.2f + 0.15f, 1e-5);
    EXPECT_EQ(DialogBox::ClampLeft(v, 0), 0);
    EXPECT_NEAR(2.0f + DialogBox::ClampTop(v, 2.0f), 1.8f - 0.25f, 1e-5);
    EXPECT_EQ(DialogBox::ClampTop(v, -5.0f), 0); // nothing pushes up from below
    struct G {
        Vec2 in, out;
    };
    const G grid[] = {{{0.025f, 1.25f}, {0.03f, 1.2f}},
                      {{0.014f, 1.35f}, {0.0f, 1.4f}},
                      {{-0.025f, 0}, {-0.03f, 0}}, // symmetric for negative x
                      {{-0.014f, 0}, {0.0f, 0}}};
    for (const G& g : grid) {
        Vec2 r = DialogBox::RoundToGrid(g.in);
        EXPECT_NEAR(r.x, g.out.x, 1e-5) << g.in.x;
        EXPECT_NEAR(r.y, g.out.y, 1e-5) << g.in.y;
    }
    EXPECT_TRUE(DialogBox::PointerFits(0, -1, 1));
    EXPECT_FALSE(DialogBox::PointerFits(0.9f, -1, 1));
    EXPECT_FALSE(DialogBox::PointerFits(-0.9f, -1, 1));
}

TEST(DialogueMarkup, WithTheGamesCameraAPunchShakesTheScreenAndAFlashUsesItsOverlay) {
    test::TestEngine te{"dialogue-say"};
    ASSERT_TRUE(te.Scenes().LoadScene("Talk"));
    GameObject* camGo = te.Scenes().CreateGameObject("Game Camera");
    camGo->AddComponent<Camera>();
    auto* cam = camGo->AddComponent<VelmoMainCamera>();
    cam->minX = -100;
    cam->maxX = 100;
    te.Step();
    cam->ClearTrackedObject();
    DialogBox* balloon = DialogBox::MainDialogBox();
    balloon->writer->writingSpeed = 0;
    balloon->SetWorldPosition(Vec2(0, 0));
    balloon->Say("", "{hpunch=10,0.3}{flash=0.1}A", true, false, true, true, false, "", [] {});
    float most = 0;
    for (int f = 0; f < 40; ++f) {
        te.Step();
        most = std::max(most, std::fabs(cam->Position().x));
        EXPECT_EQ(balloon->transform().Position(), Vec3(0, 0, 0)) << "the balloon rides with the screen";
    }
    EXPECT_GT(most, 0);
    EXPECT_EQ(cam->Position().x, 0) << "back where it was";
    ASSERT_TRUE(cam->FlashOverlay());
    EXPECT_FLOAT_EQ(cam->FlashOverlay()->Alpha(), 0);
    EXPECT_EQ(balloon->writer->FlashOverlay(), nullptr) << "the writer made no overlay of its own";
}
