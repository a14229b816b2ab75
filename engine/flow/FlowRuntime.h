#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/HoledList.h"
#include "engine/core/Signal.h"
#include "engine/flow/EventDispatcher.h"
#include "engine/flow/NarrativeLog.h"
#include "engine/flow/SaveManager.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace velmo {

class Flowchart;

// The narrative runtime's services: the active flowcharts, the message broadcast, the typed event
// dispatcher, the save manager with its pending action, the narrative log, and the hooks the game fills.
// One engine module; its per-frame step runs after routines.
class FlowRuntime : public EngineModule {
public:
    FlowRuntime();
    ~FlowRuntime() override;

    static FlowRuntime* TryGet();
    const char* Name() const override { return "FlowRuntime"; }

    // Emitted in every flowchart's Awake, before any of its blocks can run (the game creates its
    // global flowchart here).
    Signal<Flowchart&> flowchartCreated;
    // The flowchart whose public variables every text substitution also sees; null when none.
    std::function<Flowchart*()> globalFlowchart;

    EventDispatcher& Events() { return events_; }
    SaveManager& Saves() { return *saves_; }
    NarrativeLog& Narrative() { return narrative_; }

    // Calls every message handler of every active and enabled flowchart (all of them, even after one
    // took the message); true when at least one took it. A handler's block may change the flowcharts:
    // the broadcast goes to those active when it started, in order; one switched off, unloaded or
    // destroyed meanwhile is skipped from then on (its remaining handlers too); one switched on meanwhile,
    // even again, hears only the next broadcast.
    bool BroadcastMessage(std::string_view message);

    // Active and enabled flowcharts, in the order they became so.
    std::vector<Flowchart*> ActiveFlowcharts() const;
    // Every flowchart of the loaded scenes and the kept objects.
    std::vector<Flowchart*> FindAllFlowcharts(bool includeInactive = false) const;
    Flowchart* FindFlowchart(std::string_view name, bool includeInactive = true) const;

    void AfterRoutines(float scaledDelta, float unscaledDelta) override;

private:
    friend class Flowchart;
    void AddLive(Flowchart* fc);
    void RemoveLive(Flowchart* fc);
    void Compact();

    HoledList<Flowchart> live_;
    int iterating_ = 0;
    EventDispatcher events_;
    NarrativeLog narrative_;
    std::unique_ptr<SaveManager> saves_;
    int sceneListener_ = 0;
};

} // namespace velmo
