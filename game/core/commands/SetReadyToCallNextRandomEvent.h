#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Sets the time until the scene's next random event: a random time in the command's range when
// overriding, else in the runner's own range. Without a runner, the one on the command's own object.
class SetReadyToCallNextRandomEvent : public Command {
public:
    Ref<GameObject> randomEventManager;
    bool overrideWaitTimer = false;
    float minWaitTimer = 0;
    float maxWaitTimer = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("randomEventManager", randomEventManager);
        v("overrideWaitTimer", overrideWaitTimer);
        v("minWaitTimer", minWaitTimer);
        v("maxWaitTimer", maxWaitTimer);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
