#pragma once
#include "engine/core/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace velmo {

class Component;

struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    double remaining = 0;
    std::function<bool()> predicate;
    int64_t waitFrame = 0;
    bool waitSetInEndPhase = false;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

// Owns every running routine and resumes them in their phases of the frame.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return byId_.size(); }

    // After Update: frame, seconds and predicate waits.
    void ResumeFramePhase(float scaledDelta, float unscaledDelta);
    // After rendering.
    void ResumeEndOfFramePhase();

    static RoutineScheduler* Current();

private:
    friend void detail::SetRoutineWait(Routine::Handle, RoutineWait, double, std::function<bool()>);
    void Resume(RoutineEntry& e);
    void Kill(RoutineEntry& e);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::unordered_map<uint64_t, RoutineEntry*> byId_;
    uint64_t nextId_ = 1;
    bool inEndPhase_ = false;
    int iterating_ = 0;
};

} // namespace velmo
