#pragma once
#include "engine/core/EngineModule.h"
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
// velocity, find the overlapping collider pairs from the current world positions (sort and sweep on x within
// horizontal bands about two colliders tall, so a crowded room costs what each collider's neighbours cost),
// diff them against the previous step, then deliver the step's events in this order: exits left over from
// colliders disabled since the last step, then this step's exits, enters and stays (each group in the order
// the colliders entered the world). An event goes to the first collider's object, then the other's.
//
// Events are collected before any is delivered, so a callback that moves, enables, disables, activates,
// destroys or adds colliders changes what the next step finds, never the list being delivered. An event
// under way still reaches both objects; a collider disabled by a callback gets no later enter or stay in
// this step, and an enter it had not yet received is dropped together with its exit. A collider freed by a
// callback (a scene unloaded at once) ends every event naming it. Only active and enabled components
// receive events.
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

    // Raw collider pointers are safe here: a collider leaves every list (or marks its events dead) in its
    // destructor, before its memory goes. That keeps shared handles out of the per-step loops.
    struct Proxy {
        Collider* collider = nullptr;
        uint32_t id = 0;
        const RigidBody* body = nullptr; // the attached body for this step
        bool included = false;           // takes part in this step
        ColliderShape shape;
    };
    struct Contact {
        uint64_t key = 0;      // the two registration ids, lower first
        Collider* a = nullptr; // the lower id
        Collider* b = nullptr;
        bool trigger = false;
    };
    struct Event {
        uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Phase phase = Phase::Enter;
        bool done = false; // delivered or dropped
        bool dead = false; // a collider of it was freed
    };
    struct SortItem {
        uint64_t key; // band, then left edge
        uint32_t proxy;
        uint32_t band;
        uint32_t firstBand;
    };
    // The sweep reads only these in its inner loop; the rest of a candidate sits in `Candidate`.
    struct SweepBounds {
        float minX, maxX, minY, maxY;
        uint32_t band;
    };
    struct Candidate {
        const GameObject* object;
        const RigidBody* body;
        uint32_t proxy;
        uint32_t id;
        uint32_t firstBand;
        bool exact;
        bool trigger;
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
    // The collider's memory is going: nothing may reach it any more.
    void Forget(Collider* c);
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
    std::vector<SortItem> order_, orderScratch_;
    std::vector<SweepBounds> sweepBounds_;
    std::vector<Candidate> sweep_;
    std::vector<Found> found_, foundScratch_;
    std::vector<Contact> nextContacts_;
    std::vector<Event> events_;
    std::vector<Event> enters_, stays_;
    std::vector<Event> pendingExits_;
    // Every event list being delivered right now (the step's, and exits flushed from inside it).
    std::vector<std::vector<Event>*> delivering_;
    size_t cursor_ = 0; // in events_, while the step delivers
    bool stepDelivering_ = false;
};

} // namespace velmo
