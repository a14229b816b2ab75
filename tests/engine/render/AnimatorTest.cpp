#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

// Receives the clips' events and writes "frame:name" for each.
class EventProbe : public Component {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    template <class V> void Fields(V& v) { Component::Fields(v); }
    void Hit(std::string what) { Log().push_back(std::to_string(Time::frameCount) + ":" + what); }
    void Jump(std::string state) {
        Log().push_back(std::to_string(Time::frameCount) + ":jump");
        gameObject()->GetComponent<Animator>()->Play(state);
    }
    void Value(float v) { Log().push_back(std::to_string(Time::frameCount) + ":value " + std::to_string(v)); }
};

constexpr float DT = 0.05f; // 1/20 s: the 10 fps clips advance half a frame per step

struct AnimScene {
    TestEngine te{"render-basic"};
    Animator* anim = nullptr;
    SpriteRenderer* sr = nullptr;
    AnimScene() {
        te.Types().Register<EventProbe>("EventProbe");
        te.Types().Operations().Add("Hit", &EventProbe::Hit);
        te.Types().Operations().Add("Jump", &EventProbe::Jump);
        te.Types().Operations().Add("Value", &EventProbe::Value);
        EventProbe::Log().clear();
        std::string error;
        EXPECT_TRUE(te.Scenes().LoadScene("Anim", LoadSceneMode::Single, &error)) << error;
        GameObject* actor = te.Scenes().Find("Actor");
        anim = actor->GetComponent<Animator>();
        sr = actor->GetComponent<SpriteRenderer>();
    }
    void Step(int frames) { te.Step(frames, DT); }
    const std::vector<std::string>& Events() const { return EventProbe::Log(); }
};

} // namespace

TEST(RenderAnimator, LoopFiresEachEventOncePerPassAndWraps) {
    AnimScene s;
    int wraps = 0;
    s.anim->AddEndListener([&](Animator&, const std::string& state) {
        EXPECT_EQ(state, "loop");
        ++wraps;
    });
    // Length 0.4 s: frame 1 covers [0, 0.05], frame 8 ends exactly at 0.4 (the end event, then the wrap
    // starts the next pass with the event at 0), frame 10 reaches 0.1 of the second pass.
    s.Step(10);
    const std::vector<std::string> expected = {"1:start", "2:tenth", "5:quarter",
                                               "8:end",   "8:start", "10:tenth"};
    EXPECT_EQ(s.Events(), expected);
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(s.anim->CurrentStateName(), "loop");
    EXPECT_EQ(s.anim->CurrentClipName(), "Four");
    EXPECT_NEAR(s.anim->NormalizedTime(), 1.25f, 1e-4f);
    // 0.5 s into the clip = 0.1 into the second pass: the second frame.
    EXPECT_EQ(s.sr->sprite->Path(), "Pix#white");
}

TEST(RenderAnimator, NonLoopingClipEndsOnceAndHoldsItsLastFrame) {
    AnimScene s;
    std::vector<std::string> ends;
    int id = s.anim->AddEndListener([&](Animator&, const std::string& state) {
        ends.push_back(std::to_string(Time::frameCount) + ":" + state);
    });
    s.Step(1); // "start" of the default loop state
    s.anim->Play("once");
    s.Step(12);
    const std::vector<std::string> expected = {"1:start", "2:start", "3:tenth", "6:quarter",
                                               "9:end",   "9:start", "11:tenth"};
    EXPECT_EQ(s.Events(), expected);
    // The exit-time transition to "loop" follows the end at once, so the loop's start event fires in the
    // same update.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "9:once");
    EXPECT_EQ(s.anim->CurrentStateName(), "loop");

    // Without the transition the clip holds: play it directly in a controller with no way out.
    s.anim->RemoveEndListener(id);
    auto other = s.te.engine().GetResources().Load<AnimatorController>("Anim/Other");
    ASSERT_TRUE(other);
    s.anim->SetController(other);
    EXPECT_EQ(s.anim->CurrentStateName(), "b"); // the new set's default state
    EventProbe::Log().clear();
    s.Step(20);
    EXPECT_EQ(
        std::count(s.Events().begin(), s.Events().end(), std::to_string(Time::frameCount - 20 + 8) + ":end"),
        1);
    EXPECT_EQ(s.Events().size(), 4u); // one pass: start, tenth, quarter, end
    EXPECT_GE(s.anim->NormalizedTime(), 1.0f);
    EXPECT_EQ(s.sr->sprite->Path(), "Pix#centred");
}

TEST(RenderAnimator, PlayAtNormalizedTimeAndZeroTimeUpdate) {
    AnimScene s;
    s.Step(1);
    EventProbe::Log().clear();
    // 0.625 of 0.4 s = 0.25: the quarter event lies exactly at the start point and fires on the zero update.
    s.anim->Play("once", 0, 0.625f);
    s.anim->Update(0);
    EXPECT_EQ(s.Events(), std::vector<std::string>{"1:quarter"});
    EXPECT_EQ(s.sr->sprite->Path(), "Pix#half"); // frame 2 of 4 shows at once
    s.anim->Update(0);                           // a second zero update fires nothing again
    EXPECT_EQ(s.Events().size(), 1u);

    // Playing the state again from the start restarts it, with its first event.
    s.anim->Play("once");
    s.anim->Update(0);
    EXPECT_EQ(s.Events().back(), "1:start");
    EXPECT_EQ(s.sr->sprite->Path(), "Pix#rg");
    EXPECT_FLOAT_EQ(s.anim->NormalizedTime(), 0.0f);

    // Unknown states and layers are refused and leave the animator as it was.
    s.anim->Play("nope");
    s.anim->Play("loop", 1);
    EXPECT_EQ(s.anim->CurrentStateName(), "once");
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "no state 'nope'"));
    // "Layer.State" names reach the state.
    s.anim->Play("Base Layer.loop");
    EXPECT_EQ(s.anim->CurrentStateName(), "loop");
}

TEST(RenderAnimator, SpeedScalesEventTiming) {
    struct Case {
        float animatorSpeed;
        const char* state; // "fast" has a state speed of 2
        int quarterFrame;  // frame of the 0.25 s event, counted from the Play
        int endFrame;
    };
    const Case cases[] = {
        {1, "loop", 5, 8}, {2, "loop", 3, 4}, {0.5f, "loop", 10, 16}, {1, "fast", 3, 4}, {2, "fast", 2, 2},
    };
    for (const Case& c : cases) {
        AnimScene s;
        s.anim->speed = c.animatorSpeed;
        s.anim->Play(c.state);
        const int64_t base = Time::frameCount;
        s.Step(c.endFrame);
        auto find = [&](const std::string& what) {
            for (auto& e : s.Events())
                if (e.substr(e.find(':') + 1) == what)
                    return std::stoi(e.substr(0, e.find(':'))) - static_cast<int>(base);
            return -1;
        };
        EXPECT_EQ(find("quarter"), c.quarterFrame) << c.animatorSpeed << " " << c.state;
        EXPECT_EQ(find("end"), c.endFrame) << c.animatorSpeed << " " << c.state;
    }
    // Speed 0 freezes the animator; nothing fires.
    AnimScene s;
    s.anim->speed = 0;
    s.Step(30);
    EXPECT_EQ(s.Events(), std::vector<std::string>{"1:start"});
}

TEST(RenderAnimator, PlayInsideAnEventCutsTheRestOfTheOldClip) {
    AnimScene s;
    s.anim->Play("jumpy");
    s.Step(6);
    // The jump at 0.1 s enters "loop"; the event beside it and the later one never fire, and the new
    // state's first event fires in the next update.
    const std::vector<std::string> expected = {"2:jump", "3:start", "4:tenth"};
    EXPECT_EQ(s.Events(), expected);
    EXPECT_EQ(s.anim->CurrentStateName(), "loop");
}

TEST(RenderAnimator, ParametersDriveTransitions) {
    AnimScene s;
    s.Step(1);
    EXPECT_FALSE(s.anim->GetBool("go"));
    s.anim->SetBool("go", true);
    s.Step(1);
    EXPECT_EQ(s.anim->CurrentStateName(), "tracks");
    EXPECT_EQ(s.anim->GetInteger("level"), 1); // declared default

    // A trigger fires one any-state transition and is used up by it.
    s.anim->SetTrigger("hit");
    s.Step(1);
    EXPECT_EQ(s.anim->CurrentStateName(), "once");
    EXPECT_FALSE(s.anim->GetBool("hit"));
    s.Step(1);
    EXPECT_EQ(s.anim->CurrentStateName(), "once");

    s.anim->Play("tracks");
    s.anim->SetInteger("level", 3);
    s.Step(1);
    EXPECT_EQ(s.anim->CurrentStateName(), "fast");

    // Wrong names or kinds warn and change nothing.
    s.anim->SetFloat("go", 1);
    s.anim->SetBool("missing", true);
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "no Float parameter 'go'"));
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "no Bool parameter 'missing'"));
}

TEST(RenderAnimator, PropertyTracksPoseTheObject) {
    AnimScene s;
    s.anim->Play("tracks");
    s.Step(5); // 0.25 s of a 1 s clip
    GameObject* actor = s.anim->gameObject();
    EXPECT_NEAR(actor->transform.localPosition.x, 2.5f, 1e-4f);
    EXPECT_NEAR(actor->transform.localPosition.y, -1.0f, 1e-4f);
    EXPECT_NEAR(s.sr->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(s.sr->GetMaterial().GetFloat("_Amount"), 1.0f, 1e-4f);
    s.Step(10);
    // Keys hold after the last; the float event passed its own parameter.
    EXPECT_NEAR(s.sr->GetMaterial().GetFloat("_Amount"), 2.0f, 1e-4f);
    EXPECT_NEAR(s.sr->color.a, 0.25f, 1e-4f);
    EXPECT_EQ(s.Events().back(), "10:value 2.500000");
}

TEST(RenderAnimator, UnscaledModeRunsWhileTimeIsStopped) {
    AnimScene s;
    Time::timeScale = 0;
    s.Step(4);
    EXPECT_FLOAT_EQ(s.anim->NormalizedTime(), 0.0f);
    s.anim->updateMode = AnimatorUpdateMode::UnscaledTime;
    s.Step(4);
    EXPECT_NEAR(s.anim->NormalizedTime(), 0.5f, 1e-4f);
    Time::timeScale = 1;
}

TEST(RenderAnimator, EventsWithoutReceiverWarnOnce) {
    AnimScene s;
    auto* probe = s.anim->gameObject()->GetComponent<EventProbe>();
    s.te.engine().Destroy(probe);
    s.Step(20); // two passes over the clip, four events each
    EXPECT_EQ(LogCapture::Count("Animation event 'Hit' of clip 'Four' has no receiver on 'Actor'"), 1);
}
