#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmo {

// Owner of routines that must outlive the scene, object or flowchart that started them (a move that the
// start-up guard delays while it switches its own scene off, a mode-scene swap that unloads its caller).
// Lives on a kept object created on first use.
class KeptRoutineRunner : public Component {
public:
    static RoutineHandle Run(Routine routine);
    static KeptRoutineRunner& Instance();

protected:
    void OnDestroy() override;

private:
    static inline Ref<KeptRoutineRunner> instance_;
};

} // namespace velmo
