#include "engine/flow/FlowRuntime.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/handlers/MessageReceived.h"

namespace velmo {

namespace {
FlowRuntime* current = nullptr;
}

FlowRuntime::FlowRuntime() : saves_(std::make_unique<SaveManager>()) {
    current = this;
    if (Engine* e = Engine::TryGet())
        sceneListener_ = e->Scenes().AddLoadedListener([this](Scene&, LoadSceneMode mode) {
            if (mode == LoadSceneMode::Single) saves_->OnWholeSceneLoaded();
        });
    saves_->OnWholeSceneLoaded(); // the runtime's own start counts as one
}

FlowRuntime::~FlowRuntime() {
    if (Engine* e = Engine::TryGet(); e && sceneListener_) e->Scenes().RemoveLoadedListener(sceneListener_);
    for (Flowchart* fc : live_)
        if (fc) fc->liveIndex_ = -1;
    if (current == this) current = nullptr;
}

FlowRuntime* FlowRuntime::TryGet() {
    return current;
}

void FlowRuntime::AddLive(Flowchart* fc) {
    if (fc->liveIndex_ >= 0) return;
    fc->liveIndex_ = live_.Add(fc);
}

void FlowRuntime::RemoveLive(Flowchart* fc) {
    if (fc->liveIndex_ < 0) return;
    live_.RemoveAt(fc->liveIndex_);
    fc->liveIndex_ = -1;
    if (iterating_ == 0) Compact();
}

void FlowRuntime::Compact() {
    if (iterating_ > 0) return;
    live_.Compact([](Flowchart* fc, int32_t slot) { fc->liveIndex_ = slot; });
}

bool FlowRuntime::BroadcastMessage(std::string_view message) {
    bool taken = false;
    ++iterating_;
    // The live list is not closed up while a broadcast runs, so its first n entries are the flowcharts
    // active at the start: one enabled meanwhile is appended past n, one disabled (or unloaded) leaves a
    // hole and its handlers are not called any more.
    for (size_t i = 0, n = live_.Size(); i < n; ++i) {
        Flowchart* fc = live_[i];
        if (!fc) continue;
        const auto& handlers = fc->MessageHandlers();
        for (size_t h = 0; h < handlers.size(); ++h) {
            if (handlers[h]->OnSendMessage(message)) taken = true;
            if (live_[i] != fc) break;
        }
    }
    --iterating_;
    Compact();
    return taken;
}

std::vector<Flowchart*> FlowRuntime::ActiveFlowcharts() const {
    std::vector<Flowchart*> out;
    out.reserve(live_.Count());
    for (Flowchart* fc : live_)
        if (fc) out.push_back(fc);
    return out;
}

std::vector<Flowchart*> FlowRuntime::FindAllFlowcharts(bool includeInactive) const {
    Engine* e = Engine::TryGet();
    if (!e) return {};
    return e->Scenes().FindObjectsOfType<Flowchart>(includeInactive);
}

Flowchart* FlowRuntime::FindFlowchart(std::string_view name, bool includeInactive) const {
    for (Flowchart* fc : FindAllFlowcharts(includeInactive))
        if (fc->GetName() == name) return fc;
    return nullptr;
}

void FlowRuntime::AfterRoutines(float, float) {
    saves_->Update();
}

} // namespace velmo
