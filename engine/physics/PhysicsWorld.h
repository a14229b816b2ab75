#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmo {

class Collider;
class Component;
class GameObject;
class RigidBody;

// The contacts of the 2D world. Each fixed step (after every FixedUpdate): move the bodies by their
// velocity, find the overlapping collider pairs from the current world positions (sort and sweep on x),
// diff them against the previous step, then deliver the step's events in this order: exits left over from
// colliders disabled since the last step, then exits, enters and stays of this step.
//
// Events are collected before any is delivered, so a callback that moves, enables, disables, activates,
// destroys or adds colliders changes what the next step finds, never the list being delivered. A collider
// disabled by a callback gets no further enter or stay in this step; an enter it had not yet received is
// dropped with its exit. Only active and enabled components receive events.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    const char* Name() const override { return "Physics"; }
    void FixedStep(float fixedDelta) override;

    // The world of the running engine, or null.
    static PhysicsWorld* Current();

    size_t ColliderCount() const { return proxies_.size(); }
    size_t BodyCount() const { return bodies_.size(); }
    // Pairs touching after the last step.
    size_t ContactCount() const { return contacts_.size(); }
    // The enabled body on this object or its nearest ancestor with one.
    RigidBody* BodyOf(const GameObject& go) const;

private:
    friend class Collider;
    friend class RigidBody;

    enum class Phase : uint8_t { Enter, Stay, Exit };

    struct Proxy {
        Collider* collider = nullptr;
        Ref<Collider> ref;
        uint32_t id = 0;
        const RigidBody* body = nullptr; // the attached body for this step
        bool included = false;           // takes part in this step
        ColliderShape shape;
    };
    struct Contact {
        uint64_t key = 0;   // the two registration ids, lower first
        Ref<Collider> a, b; // a has the lower registration id
        bool trigger = false;
    };
    struct Event {
        uint64_t key = 0;
        Ref<Collider> a, b; // a has the lower registration id
        bool trigger = false;
        Phase phase = Phase::Enter;
        bool done = false;
    };
    struct Candidate {
        Aabb bounds;
        uint32_t proxy;
    };
    struct Found {
        uint64_t key;
        uint32_t proxyA, proxyB;
        bool trigger;
    };

    void AddCollider(Collider* c);
    // With `reportExits`, every contact of the collider becomes a pending exit.
    void RemoveCollider(Collider* c, bool reportExits);
    // Delivers at once the exits still waiting that name this collider: it is about to be freed.
    void DeliverExitsOf(Collider* c);
    void AddBody(RigidBody* b);
    void RemoveBody(RigidBody* b);

    void Integrate(float dt);
    void RefreshProxies();
    void FindPairs();
    void Diff();
    void Deliver(Event& e);
    static void Call(Component& c, Phase phase, bool trigger, Collider& other);

    std::vector<Proxy> proxies_;
    uint32_t nextId_ = 1;
    std::vector<RigidBody*> bodies_;
    std::unordered_map<const GameObject*, RigidBody*> bodyByObject_;

    std::vector<Contact> contacts_; // sorted by key
    std::vector<Candidate> sweep_;
    std::vector<Found> found_;
    std::vector<Contact> nextContacts_;
    std::vector<Event> events_;
    std::vector<Event> enters_, stays_;
    std::vector<Event> pendingExits_;
    bool delivering_ = false;
    size_t cursor_ = 0;
};

} // namespace velmo
