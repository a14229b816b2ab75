#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace velmo {

namespace {
RoutineScheduler* current = nullptr;
constexpr double SECONDS_EPSILON = 1e-6;
} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

bool RoutineHandle::IsRunning() const {
    RoutineScheduler* s = RoutineScheduler::Current();
    return s && s->IsRunning(*this);
}

void detail::SetRoutineWait(Routine::Handle h, RoutineWait kind, double seconds,
                            std::function<bool()> predicate) {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    e->wait = kind;
    e->remaining = seconds;
    e->predicate = std::move(predicate);
    e->waitFrame = Time::frameCount;
    e->waitSetInEndPhase = current && current->inEndPhase_;
}

RoutineScheduler::RoutineScheduler() {
    current = this;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    if (current == this) current = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() {
    return current;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->handle = h;
    entry->owner = owner;
    h.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    byId_[e.id] = &e;
    entries_.push_back(std::move(entry));
    RoutineHandle handle{e.id};
    Resume(e);
    return handle;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    if (e.dead || e.running) return;
    e.wait = RoutineWait::None;
    e.predicate = nullptr;
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.stopRequested) Kill(e);
}

void RoutineScheduler::Kill(RoutineEntry& e) {
    if (e.dead) return;
    if (e.running) {
        // Destroyed once it next suspends; a frame cannot be destroyed while it runs.
        e.stopRequested = true;
        return;
    }
    e.dead = true;
    byId_.erase(e.id);
    Routine::Handle h = std::exchange(e.handle, {});
    e.predicate = nullptr;
    if (h) h.destroy();
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) Kill(*it->second);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    if (!owner || byId_.empty()) return;
    ++iterating_;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->owner == owner) Kill(*entries_[i]);
    --iterating_;
    if (iterating_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->stopRequested;
}

void RoutineScheduler::ResumeFramePhase(float scaledDelta, float unscaledDelta) {
    const int64_t frame = Time::frameCount;
    ++iterating_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.dead || e.running || e.waitFrame >= frame) continue;
        bool ready = false;
        switch (e.wait) {
        case RoutineWait::NextFrame:
            ready = true;
            break;
        case RoutineWait::Seconds:
            e.remaining -= scaledDelta;
            ready = e.remaining <= SECONDS_EPSILON;
            break;
        case RoutineWait::RealSeconds:
            e.remaining -= unscaledDelta;
            ready = e.remaining <= SECONDS_EPSILON;
            break;
        case RoutineWait::Until:
            ready = !e.predicate || e.predicate();
            break;
        case RoutineWait::EndOfFrame:
        case RoutineWait::None:
            break;
        }
        if (ready && !e.dead) Resume(e);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFramePhase() {
    const int64_t frame = Time::frameCount;
    inEndPhase_ = true;
    ++iterating_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.dead || e.running || e.wait != RoutineWait::EndOfFrame) continue;
        if (e.waitFrame == frame && e.waitSetInEndPhase) continue;
        Resume(e);
    }
    --iterating_;
    inEndPhase_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (iterating_ != 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->dead; }),
                   entries_.end());
}

} // namespace velmo
