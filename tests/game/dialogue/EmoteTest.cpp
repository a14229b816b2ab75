// The emote balloon through the real engine on tests/fixtures/dialogue-lock: the balloon resource (its
// sounds named "sfx/<kind>"), Zuzu at (-2, -1) with an anchor 1.5 up, a friend at (3, -1) with an NPC anchor
// (0.5, 1), and emote blocks of the flowchart "Door" that log "after <emote>" when they go on.
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Camera.h"
#include "game/dialogue/ExpressionBalloonBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo;
using E = ExpressionBalloonBox::Expression;

namespace {

// Runs emotes through a loaded scene and checks the balloon's sound, scale, position and alpha at
// chosen moments. A test starts a flowchart block with Run, or calls the balloon directly, then
// moves time on with StepTo and reads the balloon through Scale, Alpha and Where. One-shot sounds
// land in the rig's list by way of a recording audio service, and the captured log tells whether
// the waiting block has gone on. The frame counter behind StepTo belongs to one emote, so a test
// that starts a second one and times it must set the counter back to zero.
struct EmoteRig {
    test::TestEngine te{"dialogue-lock"};
    Flowchart* door = nullptr;
    std::vector<std::string> sounds;
    struct Sounds : test::NullAudio {
        std::vector<std::string>* heard = nullptr;
        void PlayOneShot(const std::string& path) override { heard->push_back(path); }
    } audio;
    test::Registered<AudioService> registeredAudio{audio};

    EmoteRig() {
        // Set before the scene loads, because PlayOneShot writes through this pointer without a
        // null check.
        audio.heard = &sounds;
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Lock", LoadSceneMode::Single, &error)) << error;
        door = te.Scenes().Find("Door")->GetComponent<Flowchart>();
        te.Step();
    }
    ExpressionBalloonBox& Balloon() { return *ExpressionBalloonBox::Instance(); }
    void Run(const char* block) { EXPECT_TRUE(door->ExecuteBlock(block)) << block; }
    // Steps to this many seconds after the emote started (frames of 1/60 s).
    int at = 0;
    // Takes a time since the start, not a length, and steps just the missing frames: after 1.15 s
    // (frame 69), 1.33 s rounds to frame 80 and steps 11. Times must therefore rise within a test.
    void StepTo(float seconds) {
        const int frame = static_cast<int>(seconds * 60 + 0.5f);
        te.Step(frame - at);
        at = frame;
    }
    Vec3 Scale() { return Balloon().gameObject()->transform.localScale; }
    float Alpha() { return Balloon().sr.Get()->color.a; }
    Vec3 Where() { return Balloon().gameObject()->transform.Position(); }
};

} // namespace

TEST(DialogueEmote, EachExpressionPlaysItsAnimationAndItsSound) {
    struct Case {
        E expression;
        const char* sound; // "" for none
    };
    const Case cases[] = {
        {E::exclamation1, "sfx/exclamation"},
        {E::exclamation2, "sfx/exclamation"},
        {E::exclamation, "sfx/exclamation"},
        {E::question, "sfx/question"},
        {E::angry, "sfx/angry"},
        {E::heart, "sfx/laugh"},
        {E::laugh, "sfx/laugh"},
        {E::smile, "sfx/laugh"},
        {E::sweat, "sfx/sweat"},
        {E::upset, "sfx/upset"},
        {E::idea, "sfx/idea"},
        {E::think, ""},
        {E::empty, ""},
    };
    EmoteRig rig;
    for (const Case& c : cases) {
        // The rig is shared by the whole table, so the sounds of the previous expression have to
        // go first.
        rig.sounds.clear();
        rig.Balloon().Express(c.expression, nullptr, Vec2(), {}, false);
        // The animator's states must carry the enumerators' own names for this to hold.
        EXPECT_EQ(rig.Balloon().anim.Get()->CurrentStateName(), EnumName(c.expression));
        if (*c.sound) {
            EXPECT_EQ(rig.sounds, std::vector<std::string>{c.sound}) << EnumName(c.expression);
        } else {
            EXPECT_TRUE(rig.sounds.empty()) << EnumName(c.expression);
        }
    }
}

TEST(DialogueEmote, AHeartPopsUpStaysAndFadesThenTheBlockGoesOn) {
    EmoteRig rig;
    rig.Run("Heart");
    EXPECT_EQ(rig.sounds, std::vector<std::string>{"sfx/laugh"});
    // At the friend's NPC anchor: (3 + 0.5, -1 + 1 + 0.8).
    EXPECT_NEAR(rig.Where().x, 3.5f, 1e-4);
    EXPECT_NEAR(rig.Where().y, 0.8f, 1e-4);
    rig.StepTo(0.1f);
    // A heart grows in height alone: its width is full from the start, and the bounds below let
    // the height overshoot 1.
    EXPECT_FLOAT_EQ(rig.Scale().x, 1);
    EXPECT_GT(rig.Scale().y, 0.3f);
    EXPECT_LT(rig.Scale().y, 1.2f);
    rig.StepTo(0.5f);
    EXPECT_FLOAT_EQ(rig.Scale().y, 1);
    EXPECT_FLOAT_EQ(rig.Alpha(), 1);
    rig.StepTo(1.15f);
    EXPECT_FLOAT_EQ(rig.Alpha(), 1) << "shown a second after the pop";
    // Frame 80 lies inside the fade, and the block is still held until the fade is over.
    rig.StepTo(1.33f);
    EXPECT_GT(rig.Alpha(), 0);
    EXPECT_LT(rig.Alpha(), 1);
    EXPECT_FALSE(LogCapture::Contains("after heart"));
    rig.StepTo(1.5f);
    EXPECT_FLOAT_EQ(rig.Alpha(), 0);
    EXPECT_TRUE(LogCapture::Contains("after heart"));
}

TEST(DialogueEmote, ABigExclamationShakesWhileItGrowsAndFadesLater) {
    EmoteRig rig;
    rig.Run("Bang"); // exclamation2, bigger, over Zuzu
    // Read before any frame is stepped, so it is the resting place: -1 + 1.5 gives y = 0.5.
    const Vec3 start = rig.Where();
    EXPECT_NEAR(start.x, -2, 1e-4);
    EXPECT_NEAR(start.y, 0.5f, 1e-4);
    rig.StepTo(0.05f);
    EXPECT_GT(rig.Scale().x, 0.2f);
    EXPECT_LT(rig.Scale().x, 2);
    rig.StepTo(0.3f);
    EXPECT_FLOAT_EQ(rig.Scale().x, 2);
    EXPECT_FLOAT_EQ(rig.Scale().y, 2);
    const Vec3 shaking = rig.Where();
    // Either axis will do, since a shake may leave one of them unmoved on a given frame.
    EXPECT_TRUE(shaking.x != start.x || shaking.y != start.y) << "shaking for 0.7 s";
    rig.StepTo(0.8f);
    EXPECT_NEAR(rig.Where().x, start.x, 1e-5) << "the shake ends where it began";
    rig.StepTo(1.45f);
    // The heart is already fading at 1.33 s, while this one is still opaque here.
    EXPECT_FLOAT_EQ(rig.Alpha(), 1);
    rig.StepTo(1.62f);
    EXPECT_GT(rig.Alpha(), 0);
    EXPECT_LT(rig.Alpha(), 1);
    EXPECT_FALSE(LogCapture::Contains("after bang"));
    rig.StepTo(1.8f);
    EXPECT_FLOAT_EQ(rig.Alpha(), 0);
    EXPECT_TRUE(LogCapture::Contains("after bang"));
}

TEST(DialogueEmote, WithoutWaitingTheBlockGoesOnAtOnceAndOverTheCameraItStandsByTheView) {
    EmoteRig rig;
    rig.Run("NoWait");
    // No frame has been stepped yet, so the log line must come from within Run itself.
    EXPECT_TRUE(LogCapture::Contains("after think"));
    EXPECT_TRUE(rig.sounds.empty());

    rig.Run("OverCamera");
    const Vec3 cam = Camera::Main()->gameObject()->transform.Position();
    EXPECT_NEAR(rig.Where().x, cam.x + 1, 1e-4);
    EXPECT_NEAR(rig.Where().y, cam.y + 2, 1e-4);
}

TEST(DialogueEmote, AnEmoteStartedOverARunningOneCompletesTheEarlierFirst) {
    EmoteRig rig;
    rig.Run("Heart");
    rig.StepTo(0.4f);
    EXPECT_FALSE(LogCapture::Contains("after heart"));
    rig.Run("Question");
    // Again without a step: starting the question releases the heart's block in the same call.
    EXPECT_TRUE(LogCapture::Contains("after heart")) << "the earlier waiter goes on at once";
    EXPECT_EQ(rig.Balloon().anim.Get()->CurrentStateName(), "question");
    // The question has its own clock. Without the reset, StepTo(1.0) would step 36 frames instead
    // of 60, as 24 were counted for the heart.
    rig.at = 0;
    rig.StepTo(1.0f);
    // This is 1.4 s after the heart began, when its own fade would be under way.
    EXPECT_FLOAT_EQ(rig.Alpha(), 1) << "the heart's fade does not cut the question short";
    EXPECT_FALSE(LogCapture::Contains("after question"));
    rig.StepTo(1.5f);
    EXPECT_TRUE(LogCapture::Contains("after question"));
    // The heart's block must not be released a second time when the question ends.
    EXPECT_EQ(LogCapture::Count("after heart"), 1);
}
