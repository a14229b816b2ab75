#include "PhysicsTestSupport.h"

#include "engine/core/Engine.h"

namespace velmo::test {
namespace {

GameObject* Pos(GameObject* go, Vec2 p) {
    go->transform.SetPosition(p);
    return go;
}

TEST(PhysicsContacts, EnterStayExitFollowTheMoves) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    GameObject* b = w.Box("B", {5, 0});
    w.Play({
        {"apart", nullptr, {}},
        {"teleported onto A",
         [&] {
             Pos(b, {0.5f, 0});
         },
         {"A TriggerEnter B", "B TriggerEnter A"}},
        {"still inside", nullptr, {"A TriggerStay B", "B TriggerStay A"}},
        {"moved within A",
         [&] {
             Pos(b, {-0.5f, 0.25f});
         },
         {"A TriggerStay B", "B TriggerStay A"}},
        {"edges only touch",
         [&] {
             Pos(b, {-1, 0});
         },
         {"A TriggerExit B", "B TriggerExit A"}},
        {"apart again", nullptr, {}},
        {"in and out between two steps",
         [&] {
             Pos(b, {0, 0}), Pos(b, {9, 9});
         },
         {}},
        {"A moves onto B",
         [&] {
             Pos(a, {8.5f, 9});
         },
         {"A TriggerEnter B", "B TriggerEnter A"}},
    });
    EXPECT_EQ(w.World().ContactCount(), 1u);
}

TEST(PhysicsContacts, TriggerWhenEitherIsATriggerElseCollision) {
    struct Case {
        bool aTrigger, bTrigger;
        const char* kind;
    } cases[] = {{true, false, "Trigger"},
                 {false, true, "Trigger"},
                 {true, true, "Trigger"},
                 {false, false, "Collision"}};
    for (const Case& c : cases) {
        PhysicsWorldTest w;
        GameObject* b = w.Box("B", {0.5f, 0}, c.bTrigger);
        w.Box("A", {0, 0}, c.aTrigger);
        std::string k = c.kind;
        SCOPED_TRACE(k + " " + std::to_string(c.aTrigger) + std::to_string(c.bTrigger));
        w.Play({
            {"overlapping from the start", nullptr, {"B " + k + "Enter A", "A " + k + "Enter B"}},
            {"stays", nullptr, {"B " + k + "Stay A", "A " + k + "Stay B"}},
            {"leaves",
             [&] {
                 Pos(b, {3, 0});
             },
             {"B " + k + "Exit A", "A " + k + "Exit B"}},
        });
    }
}

TEST(PhysicsContacts, TriggerFlagChangedDuringAnOverlapRestartsTheContact) {
    PhysicsWorldTest w;
    w.Box("A", {0, 0});
    GameObject* b = w.Box("B", {0.5f, 0});
    w.Play({
        {"solid pair", nullptr, {"A CollisionEnter B", "B CollisionEnter A"}},
        {"B becomes a trigger",
         [&] { b->GetComponent<BoxCollider>()->isTrigger = true; },
         {"A CollisionExit B", "B CollisionExit A", "A TriggerEnter B", "B TriggerEnter A"}},
    });
}

TEST(PhysicsContacts, DisablingAndEnablingColliders) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    GameObject* b = w.Box("B", {0.5f, 0});
    auto* bBox = b->GetComponent<BoxCollider>();
    w.Play({
        {"start", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        // B's probe is still enabled, so both sides hear of the end.
        {"B's collider disabled", [&] { bBox->SetEnabled(false); }, {"A TriggerExit B", "B TriggerExit A"}},
        {"disabled", nullptr, {}},
        {"re-enabled while overlapping",
         [&] { bBox->SetEnabled(true); },
         {"A TriggerEnter B", "B TriggerEnter A"}},
        {"off and on before the step",
         [&] { bBox->SetEnabled(false), bBox->SetEnabled(true); },
         {"A TriggerExit B", "B TriggerExit A", "A TriggerEnter B", "B TriggerEnter A"}},
        {"A's probe disabled: the contact goes on without it",
         [&] { a->GetComponent<ContactProbe>()->SetEnabled(false); },
         {"B TriggerStay A"}},
        {"A's probe back",
         [&] { a->GetComponent<ContactProbe>()->SetEnabled(true); },
         {"A TriggerStay B", "B TriggerStay A"}},
    });
}

TEST(PhysicsContacts, DeactivatingAndActivatingObjects) {
    PhysicsWorldTest w;
    GameObject* room = w.te.Scenes().CreateGameObject("Room");
    GameObject* a = w.Box("A", {0, 0}, true, {1, 1}, room);
    GameObject* b = w.Box("B", {0.5f, 0});
    (void)a;
    w.Play({
        {"start", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        // The inactive side's components hear nothing; the survivor gets its exit.
        {"B deactivated", [&] { b->SetActive(false); }, {"A TriggerExit B"}},
        {"inactive", nullptr, {}},
        {"B activated over A", [&] { b->SetActive(true); }, {"A TriggerEnter B", "B TriggerEnter A"}},
        {"A's parent deactivated", [&] { room->SetActive(false); }, {"B TriggerExit A"}},
        {"A's parent activated", [&] { room->SetActive(true); }, {"B TriggerEnter A", "A TriggerEnter B"}},
    });
}

TEST(PhysicsContacts, DestroyDeliversTheExitWhileTheOtherStillExists) {
    PhysicsWorldTest w;
    w.Box("A", {0, 0}, true);
    GameObject* b = w.Box("B", {0.5f, 0});
    GameObject* c = w.Box("C", {-0.5f, 0});
    w.Play({
        {"start", nullptr, {"A TriggerEnter B", "B TriggerEnter A", "A TriggerEnter C", "C TriggerEnter A"}},
        // Destroys wait for the end of the frame, so this step still has B; its exit follows the same frame.
        {"B destroyed",
         [&] { Engine::Get().Destroy(b); },
         {"A TriggerStay B", "B TriggerStay A", "A TriggerStay C", "C TriggerStay A", "A TriggerExit B"}},
        // Only the collider goes: C's probe lives on and hears the exit too.
        {"C's collider destroyed",
         [&] { Engine::Get().Destroy(c->GetComponent<BoxCollider>()); },
         {"A TriggerStay C", "C TriggerStay A", "A TriggerExit C", "C TriggerExit A"}},
        {"alone", nullptr, {}},
    });
    EXPECT_EQ(w.World().ContactCount(), 0u);
    EXPECT_EQ(w.World().ColliderCount(), 1u);
}

TEST(PhysicsContacts, DestroyingTheOtherInsideEnter) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    w.Box("B", {0.5f, 0});
    a->GetComponent<ContactProbe>()->onContact = [](ContactProbe&, const std::string& cb, Collider& other) {
        if (cb == "TriggerEnter") Engine::Get().Destroy(other.gameObject());
    };
    w.Play({
        {"enter, then the destroy at the end of the frame",
         nullptr,
         {"A TriggerEnter B", "B TriggerEnter A", "A TriggerExit B"}},
        {"gone", nullptr, {}},
    });
}

TEST(PhysicsContacts, DisablingYourselfInsideStay) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    w.Box("B", {0.5f, 0});
    auto* probe = a->GetComponent<ContactProbe>();
    probe->onContact = [](ContactProbe& self, const std::string& cb, Collider&) {
        if (cb == "TriggerStay") self.SetEnabled(false);
    };
    w.Play({
        {"start", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        {"A's probe turns itself off", nullptr, {"A TriggerStay B", "B TriggerStay A"}},
        {"off", nullptr, {"B TriggerStay A"}},
    });
}

TEST(PhysicsContacts, DisablingYourOwnColliderInsideStay) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    w.Box("B", {0.5f, 0});
    a->GetComponent<ContactProbe>()->onContact = [a](ContactProbe&, const std::string& cb, Collider&) {
        if (cb == "TriggerStay") a->GetComponent<BoxCollider>()->SetEnabled(false);
    };
    w.Play({
        {"start", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        // The event under way still reaches B; the exit waits for the next step.
        {"A's collider turned off", nullptr, {"A TriggerStay B", "B TriggerStay A"}},
        {"the exit", nullptr, {"A TriggerExit B", "B TriggerExit A"}},
        {"nothing more", nullptr, {}},
    });
}

TEST(PhysicsContacts, MovingTheOtherInsideACallbackCountsFromTheNextStep) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    w.Box("B", {0.5f, 0});
    a->GetComponent<ContactProbe>()->onContact = [](ContactProbe&, const std::string& cb, Collider& other) {
        if (cb == "TriggerEnter") other.gameObject()->transform.SetPosition({7, 0});
    };
    w.Play({
        {"start", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        {"B was moved away", nullptr, {"A TriggerExit B", "B TriggerExit A"}},
    });
}

TEST(PhysicsContacts, AColliderDisabledBeforeItsEnterArrivesHearsNothing) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    w.Box("B", {0.1f, 0});
    GameObject* c = w.Box("C", {-0.1f, 0});
    a->GetComponent<ContactProbe>()->onContact = [c](ContactProbe&, const std::string& cb, Collider& other) {
        if (cb == "TriggerEnter" && other.gameObject()->name == "B")
            c->GetComponent<BoxCollider>()->SetEnabled(false);
    };
    w.Play({
        // A-B comes first; C's enters with A and B are dropped, and so are their exits.
        {"three overlap", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        {"only A and B", nullptr, {"A TriggerStay B", "B TriggerStay A"}},
    });
}

TEST(PhysicsContacts, CollidersAddedOrActivatedInsideACallbackMeetFromTheNextStep) {
    PhysicsWorldTest w;
    GameObject* a = w.Box("A", {0, 0}, true);
    w.Box("B", {0.6f, 0}, false, {0.5f, 0.5f});
    GameObject* d = w.Box("D", {-0.6f, 0}, false, {0.5f, 0.5f});
    d->SetActive(false);
    GameObject* e = w.te.Scenes().CreateGameObject("E");
    e->transform.localPosition = {0, 0.6f};
    e->AddComponent<ContactProbe>();
    a->GetComponent<ContactProbe>()->onContact = [d, e](ContactProbe&, const std::string& cb, Collider&) {
        if (cb != "TriggerEnter") return;
        d->SetActive(true);
        e->AddComponent<BoxCollider>()->size = {0.5f, 0.5f};
    };
    w.Play({
        {"A meets B", nullptr, {"A TriggerEnter B", "B TriggerEnter A"}},
        {"D and E join",
         nullptr,
         {"A TriggerEnter D", "D TriggerEnter A", "A TriggerEnter E", "E TriggerEnter A", "A TriggerStay B",
          "B TriggerStay A"}},
    });
}

TEST(PhysicsContacts, PairsThatNeverMeet) {
    struct Case {
        const char* name;
        std::function<void(PhysicsWorldTest&)> build;
        size_t contacts;
    } cases[] = {
        {"two colliders on one object",
         [](PhysicsWorldTest& w) {
             w.Box("A", {0, 0}, true)->AddComponent<BoxCollider>();
         },
         0},
        {"a child attached to its parent's body",
         [](PhysicsWorldTest& w) {
             GameObject* p = w.Box("P", {0, 0});
             p->AddComponent<RigidBody>();
             w.Box("Probe", {0.5f, 0}, true, {1, 1}, p);
         },
         0},
        {"a child with a body of its own",
         [](PhysicsWorldTest& w) {
             GameObject* p = w.Box("P", {0, 0});
             p->AddComponent<RigidBody>();
             w.Box("Probe", {0.5f, 0}, true, {1, 1}, p)->AddComponent<RigidBody>()->isKinematic = true;
         },
         1},
        {"static parent and child",
         [](PhysicsWorldTest& w) {
             w.Box("Probe", {0.5f, 0}, true, {1, 1}, w.Box("P", {0, 0}));
         },
         1},
        {"a body that is not simulated",
         [](PhysicsWorldTest& w) {
             w.Box("A", {0, 0})->AddComponent<RigidBody>()->simulated = false;
             w.Box("B", {0.5f, 0}, true);
         },
         0},
        {"a disabled body does not attach",
         [](PhysicsWorldTest& w) {
             GameObject* p = w.Box("P", {0, 0});
             p->AddComponent<RigidBody>()->SetEnabled(false);
             w.Box("Probe", {0.5f, 0}, true, {1, 1}, p);
         },
         1},
    };
    for (const Case& c : cases) {
        PhysicsWorldTest w;
        c.build(w);
        w.Frame();
        EXPECT_EQ(w.World().ContactCount(), c.contacts) << c.name;
    }
}

} // namespace
} // namespace velmo::test
