#include "tests/engine/tween/TweenFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <string>
#include <vector>

using namespace velmo;
using velmo::test::Dial;
using velmo::test::TweenFixture;

struct TweenEnd : TweenFixture {};

namespace {

struct Waiter : Component {
    std::vector<std::string> log;
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount)); }
    Routine Await(Tween t, std::string name) {
        co_await WaitForTween(t);
        Mark(name);
    }
};

enum class Ending { Completes, Killed, KilledCompleting, TargetDestroyed, TargetUnloaded };

} // namespace

TEST_F(TweenEnd, EveryEndingReleasesTheWaiterExactlyOnce) {
    struct Case {
        Ending ending;
        const char* what;
        int completes;  // OnComplete calls
        bool endValue;  // the dial shows 10
        bool setsAfter; // the setter ran after the ending was asked for
    };
    const Case cases[] = {
        {Ending::Completes, "completes", 1, true, true},
        {Ending::Killed, "killed", 0, false, false},
        {Ending::KilledCompleting, "killed completing", 1, true, true},
        {Ending::TargetDestroyed, "target destroyed", 0, false, true}, // alive until the frame's end
        {Ending::TargetUnloaded, "target unloaded", 0, false, false},
    };
    for (auto& c : cases) {
        te.Scenes().LoadScene("Empty");
        GameObject* obj = te.Scenes().CreateGameObject("Target");
        Dial* d = obj->AddComponent<Dial>();
        int completes = 0, waiters = 0, lateWaiters = 0;
        Tween t =
            d->To(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).AddWaiter([&] { ++waiters; });
        Step(3);
        const int setsBefore = d->sets;
        switch (c.ending) {
        case Ending::Completes:
            Step(7);
            break;
        case Ending::Killed:
            t.Kill();
            break;
        case Ending::KilledCompleting:
            EXPECT_EQ(Tweens::Kill(d, true), 1);
            break;
        case Ending::TargetDestroyed:
            te.engine().Destroy(obj);
            break;
        case Ending::TargetUnloaded:
            te.Scenes().UnloadScene(te.Scenes().GetActiveScene());
            break;
        }
        const bool alive = c.ending != Ending::TargetDestroyed && c.ending != Ending::TargetUnloaded;
        if (alive) {
            EXPECT_EQ(d->value == 10, c.endValue) << c.what;
            EXPECT_EQ(d->sets > setsBefore, c.setsAfter) << c.what;
        }
        Step(12); // a destroyed target is noticed at the next update; the waiter follows there
        EXPECT_EQ(waiters, 1) << c.what;
        EXPECT_EQ(completes, c.completes) << c.what;
        EXPECT_FALSE(t.IsActive()) << c.what;
        if (alive) {
            EXPECT_FLOAT_EQ(d->value, c.endValue ? 10 : 0.3f * 10) << c.what;
        }
        // A waiter added to an ended tween runs at once.
        t.AddWaiter([&] { ++lateWaiters; });
        EXPECT_EQ(lateWaiters, 1) << c.what;
        t.Kill(true);
        EXPECT_EQ(completes + waiters, c.completes + 1) << c.what;
    }
}

TEST_F(TweenEnd, KillByTargetWithAndWithoutComplete) {
    Dial* dial = go->AddComponent<Dial>();
    GameObject* other = te.Scenes().CreateGameObject("Other");
    for (bool complete : {false, true}) {
        go->transform.localPosition = {};
        other->transform.localPosition = {};
        dial->value = 0;
        int completes = 0;
        Tweens::MoveLocalX(go, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        Tweens::ScaleX(go, 2, 1).SetDelay(5).OnComplete([&] { ++completes; }); // still in its delay
        Tween dialTween = dial->To(10, 1).SetEase(Ease::Linear); // the component is its own target
        Tween otherTween = Tweens::MoveLocalX(other, 10, 1).SetEase(Ease::Linear);
        Step(4);
        EXPECT_TRUE(Tweens::IsTweening(go));
        EXPECT_EQ(Tweens::Kill(go, complete), 2);
        EXPECT_FALSE(Tweens::IsTweening(go));
        EXPECT_EQ(X(), complete ? 10 : 4) << complete;
        EXPECT_EQ(go->transform.localScale.x, complete ? 2 : 1) << complete;
        EXPECT_EQ(completes, complete ? 2 : 0) << complete;
        Step();
        EXPECT_EQ(X(), complete ? 10 : 4) << complete;
        EXPECT_FLOAT_EQ(dial->value, 5) << complete; // the object's kill leaves its components' tweens
        EXPECT_FLOAT_EQ(other->transform.localPosition.x, 5) << complete;
        dialTween.Kill();
        otherTween.Kill();
    }
    EXPECT_EQ(Tweens::Kill(go), 0);
}

TEST_F(TweenEnd, CallbacksOfAGoneOwnerAreDropped) {
    GameObject* listener = te.Scenes().CreateGameObject("Listener");
    Dial* owner = listener->AddComponent<Dial>();
    int ownerless = 0, owned = 0, ownedWaiter = 0, updates = 0;
    Tweens::MoveLocalX(go, 10, 0.5f)
        .OnUpdate([&] { ++updates; }, owner)
        .OnComplete([&] { ++ownerless; })
        .OnComplete([&] { ++owned; }, owner)
        .AddWaiter([&] { ++ownedWaiter; }, owner);
    Step(2);
    EXPECT_EQ(updates, 2);
    te.engine().Destroy(listener); // gone at the end of the next frame
    Step(5);
    EXPECT_EQ(X(), 10); // the tween itself runs on: only the listener went away
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(ownerless, 1);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(ownedWaiter, 0);
}

TEST_F(TweenEnd, KillingAndCreatingInsideCallbacksIsSafe) {
    Dial* a = go->AddComponent<Dial>();
    Dial* b = go->AddComponent<Dial>();
    int aCompletes = 0, aWaiters = 0, bWaiters = 0;
    Tween tb;
    Tween ta = a->To(10, 1).SetEase(Ease::Linear);
    tb = b->To(10, 1).SetEase(Ease::Linear).AddWaiter([&] { ++bWaiters; });
    ta.OnComplete([&] { ++aCompletes; }).AddWaiter([&] { ++aWaiters; }).OnUpdate([&] {
        if (a->value < 2.5f) return;
        tb.Kill();     // a tween later in this very update
        ta.Kill(true); // itself, from its own update callback
        ta.Kill(true); // and again: nothing more
    });
    // A completion that starts the next move and ends other tweens of the same object.
    Tween stray = Tweens::ScaleX(go, 5, 10);
    Tween next;
    Tweens::MoveLocalX(go, 5, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::Kill(go);
        next = Tweens::MoveLocalY(go, 10, 1).SetEase(Ease::Linear);
    });
    Step(3);
    EXPECT_EQ(a->value, 10);
    EXPECT_EQ(aCompletes, 1);
    EXPECT_EQ(aWaiters, 1);
    EXPECT_EQ(bWaiters, 1);
    EXPECT_FLOAT_EQ(b->value, 2); // killed before its third update
    Step(2);
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(stray.IsActive());
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(go->transform.localPosition.y, 0); // created in a callback: first update next frame
    Step();
    EXPECT_FLOAT_EQ(go->transform.localPosition.y, 1);
    Step(3);
    EXPECT_EQ(te.engine().GetModule<TweenManager>()->LiveCount(), 1u);
}

TEST_F(TweenEnd, RoutinesAwaitTweensHoweverTheyEnd) {
    Waiter* w = te.Scenes().CreateGameObject("Waiter")->AddComponent<Waiter>();
    GameObject* doomed = te.Scenes().CreateGameObject("Doomed");
    Tween move = Tweens::MoveLocalX(go, 10, 0.5f).SetEase(Ease::Linear);
    Tween killed = Tweens::ScaleX(go, 3, 5);
    Tween orphan = Tweens::MoveLocalX(doomed, 3, 5);
    float xWhenResumed = -1;
    w->StartRoutine(w->Await(move, "move"));
    w->StartRoutine(w->Await(killed, "killed"));
    w->StartRoutine(w->Await(orphan, "orphan"));
    w->StartRoutine(w->Await(Tween{}, "nothing")); // an empty handle does not wait at all
    w->StartRoutine([](Tween t, float* x, GameObject* g) -> Routine {
        co_await WaitForTween(t);
        *x = g->transform.localPosition.x;
    }(move, &xWhenResumed, go));
    EXPECT_EQ(w->log, (std::vector<std::string>{"nothing@0"}));
    Step(2);
    killed.Kill();
    te.engine().Destroy(doomed);
    Step(5);
    EXPECT_EQ(xWhenResumed, 10);
    EXPECT_EQ(w->log, (std::vector<std::string>{"nothing@0", "killed@3", "orphan@4", "move@6"}));
}
