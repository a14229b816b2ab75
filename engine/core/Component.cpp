#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeRegistry.h"

namespace velmo {

Component::~Component() {
    if (Engine* e = Engine::TryGet()) {
        if (liveIndex_ >= 0) e->RemoveLive(this);
        e->Routines().StopAllOwnedBy(this);
    }
}

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return typeInfo_ ? typeInfo_->name : unknown;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) return;
    if (enabled)
        BecameActive();
    else if (enableCalled_)
        RunDisable();
}

void Component::BecameActive() {
    if (destroyed_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    if (enabled_ && !enableCalled_ && owner_->ActiveInHierarchy() && !destroyed_) RunEnable();
}

void Component::BecameInactive() {
    if (enableCalled_) RunDisable();
    if (Engine* e = Engine::TryGet()) e->Routines().StopAllOwnedBy(this);
}

void Component::RunEnable() {
    enableCalled_ = true;
    if (Engine* e = Engine::TryGet()) e->AddLive(this);
    OnEnable();
}

void Component::RunDisable() {
    enableCalled_ = false;
    if (Engine* e = Engine::TryGet()) e->RemoveLive(this);
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = Engine::TryGet();
    if (!e || !owner_ || !owner_->ActiveInHierarchy() || destroyed_)
        return {}; // an inactive owner runs nothing
    return e->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::TryGet()) e->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::TryGet()) e->Routines().StopAllOwnedBy(this);
}

} // namespace velmo
