#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Turns the player towards an object; animated, the block goes on after 0.2 s whether or not it turned.
class SetPlayerDirectionToObject : public Command {
public:
    static constexpr float ANIMATED_WAIT = 0.2f;

    Ref<GameObject> objectTransform;
    bool animate = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("objectTransform", objectTransform);
        v("animate", animate);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
