#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace velmo {

namespace {
PhysicsWorld* current = nullptr;

uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}
uint32_t LowId(uint64_t key) {
    return static_cast<uint32_t>(key >> 32);
}
uint32_t HighId(uint64_t key) {
    return static_cast<uint32_t>(key & 0xFFFFFFFFu);
}
bool Involves(uint64_t key, uint32_t id) {
    return LowId(key) == id || HighId(key) == id;
}
} // namespace

PhysicsWorld::PhysicsWorld() {
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    for (Proxy& p : proxies_) {
        p.collider->proxyIndex_ = -1;
        p.collider->physicsId_ = 0;
    }
    for (RigidBody* b : bodies_)
        b->bodyIndex_ = -1;
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return current;
}

RigidBody* PhysicsWorld::BodyOf(const GameObject& go) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const GameObject* g = &go; g; g = g->Parent())
        if (auto it = bodyByObject_.find(g); it != bodyByObject_.end()) return it->second;
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->proxyIndex_ >= 0) return;
    Proxy p;
    p.collider = c;
    p.ref = Ref<Collider>(c);
    p.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1; // 0 means "not registered"
    c->proxyIndex_ = static_cast<int32_t>(proxies_.size());
    c->physicsId_ = p.id;
    proxies_.push_back(std::move(p));
}

void PhysicsWorld::RemoveCollider(Collider* c, bool reportExits) {
    const int32_t index = c->proxyIndex_;
    if (index < 0) return;
    const uint32_t id = c->physicsId_;
    if (static_cast<size_t>(index) != proxies_.size() - 1) {
        proxies_[index] = std::move(proxies_.back());
        proxies_[index].collider->proxyIndex_ = index;
    }
    proxies_.pop_back();
    c->proxyIndex_ = -1;
    c->physicsId_ = 0;

    size_t w = 0;
    for (size_t r = 0; r < contacts_.size(); ++r) {
        Contact& k = contacts_[r];
        if (!Involves(k.key, id)) {
            if (w != r) contacts_[w] = std::move(k);
            ++w;
            continue;
        }
        if (!reportExits) continue;
        // An enter of this step that nobody has received yet is dropped together with its exit.
        bool enterUndelivered = false;
        if (delivering_)
            for (size_t i = cursor_ + 1; i < events_.size(); ++i)
                if (Event& e = events_[i]; e.key == k.key && e.phase == Phase::Enter && !e.done) {
                    e.done = true;
                    enterUndelivered = true;
                }
        if (!enterUndelivered)
            pendingExits_.push_back(
                Event{k.key, std::move(k.a), std::move(k.b), k.trigger, Phase::Exit, false});
    }
    contacts_.resize(w);
}

void PhysicsWorld::DeliverExitsOf(Collider* c) {
    std::vector<Event> mine;
    size_t w = 0;
    for (size_t r = 0; r < pendingExits_.size(); ++r) {
        Event& e = pendingExits_[r];
        if (e.a.Get() == c || e.b.Get() == c) {
            mine.push_back(std::move(e));
        } else {
            if (w != r) pendingExits_[w] = std::move(e);
            ++w;
        }
    }
    pendingExits_.resize(w);
    // Exits of the step being delivered that have not been reached yet must not wait either.
    if (delivering_)
        for (size_t i = cursor_ + 1; i < events_.size(); ++i)
            if (Event& e = events_[i];
                e.phase == Phase::Exit && !e.done && (e.a.Get() == c || e.b.Get() == c)) {
                e.done = true;
                mine.push_back(e);
            }
    for (Event& e : mine)
        Deliver(e);
}

void PhysicsWorld::AddBody(RigidBody* b) {
    if (b->bodyIndex_ >= 0) return;
    b->bodyIndex_ = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(b);
    bodyByObject_.emplace(b->gameObject(), b);
}

void PhysicsWorld::RemoveBody(RigidBody* b) {
    const int32_t index = b->bodyIndex_;
    if (index < 0) return;
    bodies_[index] = bodies_.back();
    bodies_[index]->bodyIndex_ = index;
    bodies_.pop_back();
    b->bodyIndex_ = -1;
    auto it = bodyByObject_.find(b->gameObject());
    if (it != bodyByObject_.end() && it->second == b) {
        bodyByObject_.erase(it);
        for (RigidBody* other : bodies_)
            if (other->gameObject() == b->gameObject()) {
                bodyByObject_.emplace(other->gameObject(), other);
                break;
            }
    }
}

void PhysicsWorld::FixedStep(float fixedDelta) {
    Integrate(fixedDelta);
    RefreshProxies();
    FindPairs();
    Diff();

    delivering_ = true;
    for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
        Event& e = events_[cursor_];
        if (e.done) continue;
        e.done = true;
        Deliver(e);
    }
    delivering_ = false;
    events_.clear();
}

void PhysicsWorld::Integrate(float dt) {
    // No callbacks run here, so the list cannot change under the loop.
    for (RigidBody* b : bodies_) {
        if (!b->simulated || (b->velocity.x == 0 && b->velocity.y == 0)) continue;
        b->transform().Translate(Vec3(b->velocity.x * dt, b->velocity.y * dt, 0));
    }
}

void PhysicsWorld::RefreshProxies() {
    for (Proxy& p : proxies_) {
        const GameObject& go = *p.collider->gameObject();
        p.body = BodyOf(go);
        if (p.body && !p.body->simulated) {
            p.included = false;
            continue;
        }
        p.collider->BuildShape(Affine2::Of(go), p.shape);
        p.included = !p.shape.empty;
    }
}

void PhysicsWorld::FindPairs() {
    sweep_.clear();
    for (uint32_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].included) sweep_.push_back({proxies_[i].shape.bounds, i});
    std::sort(sweep_.begin(), sweep_.end(),
              [](const Candidate& a, const Candidate& b) { return a.bounds.min.x < b.bounds.min.x; });

    found_.clear();
    const size_t n = sweep_.size();
    for (size_t i = 0; i < n; ++i) {
        const Aabb& a = sweep_[i].bounds;
        for (size_t j = i + 1; j < n && sweep_[j].bounds.min.x < a.max.x; ++j) {
            const Aabb& b = sweep_[j].bounds;
            if (a.min.y >= b.max.y || b.min.y >= a.max.y) continue;
            const Proxy& pa = proxies_[sweep_[i].proxy];
            const Proxy& pb = proxies_[sweep_[j].proxy];
            if (pa.collider->gameObject() == pb.collider->gameObject()) continue;
            if (pa.body && pa.body == pb.body) continue;
            if (!ColliderShape::Overlaps(pa.shape, pb.shape)) continue;
            found_.push_back({PairKey(pa.id, pb.id), pa.id < pb.id ? sweep_[i].proxy : sweep_[j].proxy,
                              pa.id < pb.id ? sweep_[j].proxy : sweep_[i].proxy,
                              pa.collider->isTrigger || pb.collider->isTrigger});
        }
    }
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.key < b.key; });
}

void PhysicsWorld::Diff() {
    events_.clear();
    for (Event& e : pendingExits_)
        events_.push_back(std::move(e));
    pendingExits_.clear();
    enters_.clear();
    stays_.clear();
    nextContacts_.clear();

    auto enter = [this](const Found& f) {
        const Proxy& a = proxies_[f.proxyA];
        const Proxy& b = proxies_[f.proxyB];
        nextContacts_.push_back({f.key, a.ref, b.ref, f.trigger});
        enters_.push_back({f.key, a.ref, b.ref, f.trigger, Phase::Enter, false});
    };
    auto exit = [this](Contact& k) {
        events_.push_back({k.key, std::move(k.a), std::move(k.b), k.trigger, Phase::Exit, false});
    };

    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
            exit(contacts_[i++]);
        } else if (i == contacts_.size() || found_[j].key < contacts_[i].key) {
            enter(found_[j++]);
        } else if (contacts_[i].trigger != found_[j].trigger) {
            // A trigger flag changed during the overlap: the old kind of contact ends, the new one begins.
            exit(contacts_[i++]);
            enter(found_[j++]);
        } else {
            Contact& k = contacts_[i++];
            ++j;
            stays_.push_back({k.key, k.a, k.b, k.trigger, Phase::Stay, false});
            nextContacts_.push_back(std::move(k));
        }
    }
    for (Event& e : enters_)
        events_.push_back(std::move(e));
    for (Event& e : stays_)
        events_.push_back(std::move(e));
    contacts_.swap(nextContacts_);
}

void PhysicsWorld::Deliver(Event& e) {
    {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) return;
        // Enters and stays are for colliders still in the world under the same registration.
        if (e.phase != Phase::Exit && (a->physicsId_ != LowId(e.key) || b->physicsId_ != HighId(e.key)))
            return;
    }
    // Once begun, an event reaches both objects even if a callback disables either collider; only a
    // freed collider stops it.
    for (int side = 0; side < 2; ++side) {
        Collider* first = side == 0 ? e.a.Get() : e.b.Get();
        if (!first) return;
        const size_t count = first->gameObject()->Components().size();
        for (size_t i = 0; i < count; ++i) {
            Collider* a = e.a.Get();
            Collider* b = e.b.Get();
            if (!a || !b) return;
            Collider& self = side == 0 ? *a : *b;
            Collider& other = side == 0 ? *b : *a;
            const auto& components = self.gameObject()->Components();
            if (i >= components.size()) break;
            Component* c = components[i].get();
            if (c->IsActiveAndEnabled()) Call(*c, e.phase, e.trigger, other);
        }
    }
}

void PhysicsWorld::Call(Component& c, Phase phase, bool trigger, Collider& other) {
    switch (phase) {
    case Phase::Enter:
        trigger ? c.OnTriggerEnter(other) : c.OnCollisionEnter(other);
        break;
    case Phase::Stay:
        trigger ? c.OnTriggerStay(other) : c.OnCollisionStay(other);
        break;
    case Phase::Exit:
        trigger ? c.OnTriggerExit(other) : c.OnCollisionExit(other);
        break;
    }
}

} // namespace velmo
