#include "support/Probe.h"
#include "support/TestEngine.h"

#include "engine/core/KeptSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmo;
using velmo::test::Probe;
using velmo::test::TestEngine;

namespace {

std::vector<std::string> Take() {
    auto calls = Probe::Calls();
    Probe::Calls().clear();
    return calls;
}

struct CoreLifecycle : ::testing::Test {
    TestEngine te{"core"};
    CoreLifecycle() {
        te.Types().Register<Probe>("Probe");
        Probe::Calls().clear();
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(CoreLifecycle, LoadWakesActiveObjectsParentFirstAndStartsNextFrame) {
    Scene* s = te.Scenes().LoadScene("Lifecycle");
    ASSERT_NE(s, nullptr);
    // The disabled component wakes but is not enabled; the inactive object does not wake at all.
    EXPECT_EQ(Take(), (V{"Root.a:Awake", "Root.a:OnEnable", "Child.b:Awake", "Child.b:OnEnable",
                         "Disabled.d:Awake"}));
    te.Step();
    EXPECT_EQ(Take(), (V{"Root.a:Start", "Child.b:Start"}));
    auto* b = s->Find("Root/Child")->GetComponent<Probe>();
    EXPECT_EQ(b->other.Get(), s->Find("Root"));
    EXPECT_EQ(b->updates, 1);
}

TEST_F(CoreLifecycle, DisableComesFromSelfObjectAncestorAndUnload) {
    Scene* s = te.Scenes().LoadScene("Lifecycle");
    te.Step();
    Take();
    GameObject* root = s->Find("Root");
    GameObject* child = s->Find("Root/Child");
    child->GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(Take(), (V{"Child.b:OnDisable"}));
    child->GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(Take(), (V{"Child.b:OnEnable"}));

    root->SetActive(false); // an ancestor: every enabled component below is disabled
    EXPECT_EQ(Take(), (V{"Root.a:OnDisable", "Child.b:OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    root->SetActive(true);
    EXPECT_EQ(Take(), (V{"Root.a:OnEnable", "Child.b:OnEnable"}));

    s->Find("Root/Sleeper")->SetActive(true);
    EXPECT_EQ(Take(), (V{"Sleeper.c:Awake", "Sleeper.c:OnEnable"}));
    te.Step();
    EXPECT_EQ(Take(), (V{"Sleeper.c:Start"})); // Start only once per component, never again after re-enable

    te.Scenes().UnloadScene(s);
    EXPECT_EQ(Take(), (V{"Root.a:OnDisable", "Child.b:OnDisable", "Sleeper.c:OnDisable", "Root.a:OnDestroy",
                         "Child.b:OnDestroy", "Sleeper.c:OnDestroy", "Disabled.d:OnDestroy"}));
}

TEST_F(CoreLifecycle, ObjectsCreatedDuringAFrameFirstUpdateInTheNext) {
    struct Spawner : Component {
        std::vector<Probe*> spawned;
        void Update() override {
            if (spawned.size() < 2) {
                GameObject* go =
                    Engine::Get().Scenes().CreateGameObject("S" + std::to_string(spawned.size()));
                spawned.push_back(go->AddComponent<Probe>());
            }
        }
    };
    te.Scenes().LoadScene("Empty");
    Spawner* sp = te.Scenes().CreateGameObject("Spawner")->AddComponent<Spawner>();
    te.Step(); // Spawner starts and spawns S0 during this frame's updates
    ASSERT_EQ(sp->spawned.size(), 1u);
    EXPECT_EQ(sp->spawned[0]->updates, 0);
    te.Step();
    EXPECT_EQ(sp->spawned[0]->updates, 1);
    EXPECT_EQ(sp->spawned[1]->updates, 0);
}

TEST_F(CoreLifecycle, WeakReferencesOutliveDestroyedObjectsSafely) {
    Scene* s = te.Scenes().LoadScene("Lifecycle");
    te.Step();
    Take();
    GameObject* child = s->Find("Root/Child");
    Ref<GameObject> ref(child);
    Ref<Probe> probe(child->GetComponent<Probe>());
    te.engine().Destroy(child);
    // Queued: still reachable this frame, but no longer valid.
    EXPECT_EQ(ref.Get(), child);
    EXPECT_FALSE(ref.IsValid());
    te.Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_EQ(Take(), (V{"Child.b:OnDisable", "Child.b:OnDestroy"}));
    EXPECT_EQ(s->Find("Root/Child"), nullptr);

    // Destroying a lone component leaves its object.
    GameObject* root = s->Find("Root");
    te.engine().Destroy(root->GetComponent<Probe>());
    te.Step();
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Take(), (V{"Root.a:OnDisable", "Root.a:OnDestroy"}));
}

TEST_F(CoreLifecycle, AdditiveLoadsAndUnloadsCompleteInRequestOrderOverFrames) {
    Scene* first = te.Scenes().LoadScene("Lifecycle");
    Take();
    std::vector<std::string> order;
    Scene* second = nullptr;
    auto load = te.Scenes().LoadSceneAsync("Second", LoadSceneMode::Additive, [&](Scene* s) {
        second = s;
        order.push_back("loaded Second at frame " + std::to_string(Time::frameCount));
    });
    te.Scenes().UnloadSceneAsync(
        first, [&] { order.push_back("unloaded first at frame " + std::to_string(Time::frameCount)); });
    te.Step(); // reads the file
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(order.empty());
    te.Step(); // builds, wakes, completes
    ASSERT_TRUE(load->isDone);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(order, (V{"loaded Second at frame 2"}));
    EXPECT_EQ(te.Scenes().SceneCount(), 2);
    EXPECT_EQ(te.Scenes().GetActiveScene(), first); // additive loads leave the active scene alone
    te.Step();
    EXPECT_EQ(order.back(), "unloaded first at frame 3");
    EXPECT_EQ(te.Scenes().SceneCount(), 1);
    EXPECT_EQ(te.Scenes().GetActiveScene(), second);
    EXPECT_EQ(te.Scenes().FindWithTag("Player"), second->Find("Guest"));
    auto calls = Take();
    auto at = [&](const char* c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
    EXPECT_LT(at("Guest.g:Awake"), at("Root.a:OnDestroy")); // the load completed before the unload ran
    EXPECT_LT(at("Root.a:OnDestroy"), static_cast<long>(calls.size()));
}

TEST_F(CoreLifecycle, SingleLoadKeepsObjectsMarkedToSurvive) {
    Scene* s = te.Scenes().LoadScene("Lifecycle");
    GameObject* keeper = s->CreateGameObject("Keeper");
    keeper->AddComponent<Probe>();
    te.Scenes().DontDestroyOnLoad(keeper);
    Take();
    bool done = false;
    te.Scenes().LoadSceneAsync("Second", LoadSceneMode::Single, [&](Scene*) { done = true; });
    te.Step(2);
    ASSERT_TRUE(done);
    EXPECT_EQ(te.Scenes().SceneCount(), 1);
    EXPECT_EQ(te.Scenes().Find("Keeper"), keeper);
    EXPECT_EQ(te.Scenes().Find("Root"), nullptr);
    EXPECT_EQ(te.Scenes().FindObjectsOfType<Probe>().size(), 3u); // guest, lamp, keeper
}

TEST_F(CoreLifecycle, TemplatesInstantiateWithTheirOwnReferences) {
    Scene* s = te.Scenes().LoadScene("Second");
    GameObject* placed = s->Find("Spawned");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform.Position(), Vec3(3, 4, 0));
    auto* p = placed->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->other.Get(), placed->Find("Bulb")); // resolved inside the instance

    GameObject* parent = s->Find("Guest");
    GameObject* a = te.Scenes().Instantiate("Templates/Lamp", parent, Vec3(10, 0, 0));
    GameObject* b = te.Scenes().Instantiate("Templates/Lamp");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(a->transform.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(a->Find("Bulb")->transform.Position(), Vec3(10, 1, 0));
    EXPECT_EQ(a->GetComponent<Probe>()->other.Get(), a->Find("Bulb"));
    EXPECT_EQ(b->GetComponent<Probe>()->other.Get(), b->Find("Bulb"));
    EXPECT_EQ(te.Scenes().Instantiate("Templates/Missing"), nullptr);
}

namespace {
template <SingletonPolicy P> struct Manager : Component {
    void Awake() override { won = KeptSingleton<Manager>::Claim(this, P); }
    void OnDestroy() override { KeptSingleton<Manager>::Release(this); }
    bool won = false;
};
} // namespace

TEST_F(CoreLifecycle, KeptSingletonsFirstOrLastWinsAndSurviveLoads) {
    using First = Manager<SingletonPolicy::FirstWins>;
    using Last = Manager<SingletonPolicy::LastWins>;
    te.Scenes().LoadScene("Empty");
    auto* f1 = te.Scenes().CreateGameObject("F1")->AddComponent<First>();
    auto* l1 = te.Scenes().CreateGameObject("L1")->AddComponent<Last>();
    te.Scenes().LoadScene("Lifecycle"); // both kept
    auto* f2 = te.Scenes().CreateGameObject("F2")->AddComponent<First>();
    auto* l2 = te.Scenes().CreateGameObject("L2")->AddComponent<Last>();
    EXPECT_TRUE(f1->won);
    EXPECT_FALSE(f2->won);
    EXPECT_TRUE(l2->won);
    te.Step();
    EXPECT_EQ(KeptSingleton<First>::Get(), f1);
    EXPECT_EQ(KeptSingleton<Last>::Get(), l2);
    EXPECT_EQ(te.Scenes().Find("F2"), nullptr);
    EXPECT_EQ(te.Scenes().Find("L1"), nullptr);
    EXPECT_EQ(te.Scenes().Find("L2")->GetScene(), te.Scenes().KeptScene());
    (void)l1;
}
