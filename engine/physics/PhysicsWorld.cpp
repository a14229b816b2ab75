#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace velmo {

namespace {
PhysicsWorld* current = nullptr;
// Bounds the entries a very tall collider adds and keeps band numbers within the sort key's bytes.
constexpr uint32_t MAX_BANDS = 4096;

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

// Floats as unsigned integers in the same order, for the radix sort.
uint32_t SortableBits(float f) {
    uint32_t bits = std::bit_cast<uint32_t>(f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// Stable LSD radix sort, a byte per pass; a pass where every key shares the byte is skipped (ids are
// small, so most of a pair key's bytes are). Linear where std::sort's comparisons cost more than the step.
template <class T, class KeyFn>
void RadixSort(std::vector<T>& v, std::vector<T>& scratch, int bytes, KeyFn key) {
    if (v.size() < 2) return;
    scratch.resize(v.size());
    for (int pass = 0; pass < bytes; ++pass) {
        const int shift = pass * 8;
        size_t count[256];
        std::memset(count, 0, sizeof count);
        for (const T& x : v)
            ++count[(key(x) >> shift) & 0xFF];
        if (count[(key(v[0]) >> shift) & 0xFF] == v.size()) continue;
        size_t sum = 0;
        for (size_t& c : count) {
            size_t n = c;
            c = sum;
            sum += n;
        }
        for (const T& x : v)
            scratch[count[(key(x) >> shift) & 0xFF]++] = x;
        v.swap(scratch);
    }
}

bool Names(const auto& e, const Collider* c) {
    return e.a == c || e.b == c;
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
        const Contact k = contacts_[r];
        if (!Involves(k.key, id)) {
            contacts_[w++] = k;
            continue;
        }
        if (!reportExits) continue;
        // An enter of this step that nobody has received yet is dropped together with its exit.
        bool enterUndelivered = false;
        if (stepDelivering_)
            for (size_t i = cursor_ + 1; i < events_.size(); ++i)
                if (Event& e = events_[i]; e.key == k.key && e.phase == Phase::Enter && !e.done) {
                    e.done = true;
                    enterUndelivered = true;
                }
        if (!enterUndelivered) pendingExits_.push_back({k.key, k.a, k.b, k.trigger, Phase::Exit});
    }
    contacts_.resize(w);
}

void PhysicsWorld::DeliverExitsOf(Collider* c) {
    std::vector<Event> mine;
    size_t w = 0;
    for (size_t r = 0; r < pendingExits_.size(); ++r) {
        if (Names(pendingExits_[r], c))
            mine.push_back(pendingExits_[r]);
        else
            pendingExits_[w++] = pendingExits_[r];
    }
    pendingExits_.resize(w);
    // Exits of the step being delivered that have not been reached yet must not wait either.
    if (stepDelivering_)
        for (size_t i = cursor_ + 1; i < events_.size(); ++i)
            if (Event& e = events_[i]; e.phase == Phase::Exit && !e.done && Names(e, c)) {
                e.done = true;
                mine.push_back(e);
            }
    if (mine.empty()) return;
    delivering_.push_back(&mine);
    for (Event& e : mine)
        if (!e.dead) Deliver(e);
    delivering_.pop_back();
}

void PhysicsWorld::Forget(Collider* c) {
    RemoveCollider(c, false);
    for (std::vector<Event>* list : delivering_)
        for (Event& e : *list)
            if (Names(e, c)) e.done = e.dead = true;
    std::erase_if(pendingExits_, [c](const Event& e) { return Names(e, c); });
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

    stepDelivering_ = true;
    delivering_.push_back(&events_);
    for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
        Event& e = events_[cursor_];
        if (e.done) continue;
        e.done = true;
        Deliver(e);
    }
    delivering_.pop_back();
    stepDelivering_ = false;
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
    // Bands about twice the average collider height: most colliders sit in one or two, and a pair is
    // reported only in the band where the upper of their two bottoms lies, so never twice.
    float low = 0, high = 0, heights = 0;
    size_t included = 0;
    for (const Proxy& p : proxies_) {
        if (!p.included) continue;
        const Aabb& b = p.shape.bounds;
        low = included == 0 ? b.min.y : std::min(low, b.min.y);
        high = included == 0 ? b.max.y : std::max(high, b.max.y);
        heights += b.max.y - b.min.y;
        ++included;
    }
    float bandHeight = included ? 2 * heights / static_cast<float>(included) : 1;
    if (!(bandHeight > 0) || !std::isfinite(bandHeight)) bandHeight = 1;
    if ((high - low) / bandHeight > MAX_BANDS) bandHeight = (high - low) / MAX_BANDS;
    auto bandOf = [&](float y) -> uint32_t {
        float v = (y - low) / bandHeight;
        if (!(v >= 0)) return 0; // also NaN
        return v >= MAX_BANDS - 1 ? MAX_BANDS - 1 : static_cast<uint32_t>(v);
    };

    order_.clear();
    for (uint32_t i = 0; i < proxies_.size(); ++i) {
        if (!proxies_[i].included) continue;
        const Aabb& b = proxies_[i].shape.bounds;
        const uint32_t first = bandOf(b.min.y), last = bandOf(b.max.y);
        const uint64_t x = SortableBits(b.min.x);
        for (uint32_t band = first; band <= last; ++band)
            order_.push_back({(static_cast<uint64_t>(band) << 32) | x, i, band, first});
    }
    RadixSort(order_, orderScratch_, 6, [](const SortItem& s) { return s.key; });
    sweepBounds_.clear();
    sweep_.clear();
    for (const SortItem& s : order_) {
        const Proxy& p = proxies_[s.proxy];
        const Aabb& b = p.shape.bounds;
        sweepBounds_.push_back({b.min.x, b.max.x, b.min.y, b.max.y, s.band});
        sweep_.push_back({p.collider->gameObject(), p.body, s.proxy, p.id, s.firstBand, p.shape.exactBounds,
                          p.collider->isTrigger});
    }

    found_.clear();
    const size_t n = sweepBounds_.size();
    const SweepBounds* bounds = sweepBounds_.data();
    for (size_t i = 0; i < n; ++i) {
        const SweepBounds a = bounds[i];
        for (size_t j = i + 1; j < n && bounds[j].band == a.band && bounds[j].minX < a.maxX; ++j) {
            if (a.minY >= bounds[j].maxY || bounds[j].minY >= a.maxY) continue;
            const Candidate& ca = sweep_[i];
            const Candidate& cb = sweep_[j];
            if (std::max(ca.firstBand, cb.firstBand) != a.band) continue;
            if (ca.object == cb.object || (ca.body && ca.body == cb.body)) continue;
            if (!(ca.exact && cb.exact) &&
                !ColliderShape::Overlaps(proxies_[ca.proxy].shape, proxies_[cb.proxy].shape))
                continue;
            const bool aFirst = ca.id < cb.id;
            found_.push_back({PairKey(ca.id, cb.id), aFirst ? ca.proxy : cb.proxy,
                              aFirst ? cb.proxy : ca.proxy, ca.trigger || cb.trigger});
        }
    }
    RadixSort(found_, foundScratch_, 8, [](const Found& f) { return f.key; });
}

void PhysicsWorld::Diff() {
    events_.clear();
    events_.insert(events_.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();
    enters_.clear();
    stays_.clear();
    nextContacts_.clear();

    auto enter = [this](const Found& f) {
        Collider* a = proxies_[f.proxyA].collider;
        Collider* b = proxies_[f.proxyB].collider;
        nextContacts_.push_back({f.key, a, b, f.trigger});
        enters_.push_back({f.key, a, b, f.trigger, Phase::Enter});
    };
    auto exit = [this](const Contact& k) { events_.push_back({k.key, k.a, k.b, k.trigger, Phase::Exit}); };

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
            const Contact& k = contacts_[i++];
            ++j;
            stays_.push_back({k.key, k.a, k.b, k.trigger, Phase::Stay});
            nextContacts_.push_back(k);
        }
    }
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
    contacts_.swap(nextContacts_);
}

void PhysicsWorld::Deliver(Event& e) {
    // Enters and stays are for colliders still in the world under the same registration.
    if (e.phase != Phase::Exit && (e.a->physicsId_ != LowId(e.key) || e.b->physicsId_ != HighId(e.key)))
        return;
    // Once begun, an event reaches both objects even if a callback disables either collider; only a
    // freed collider stops it.
    for (int side = 0; side < 2 && !e.dead; ++side) {
        Collider* self = side == 0 ? e.a : e.b;
        Collider* other = side == 0 ? e.b : e.a;
        const size_t count = self->gameObject()->Components().size();
        for (size_t i = 0; i < count; ++i) {
            if (e.dead) return;
            const auto& components = self->gameObject()->Components();
            if (i >= components.size()) break;
            Component* c = components[i].get();
            if (c->IsActiveAndEnabled()) Call(*c, e.phase, e.trigger, *other);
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
