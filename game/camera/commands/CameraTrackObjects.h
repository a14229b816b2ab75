#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Makes the main camera track a group of objects (and the player) on the asked axes.
class CameraTrackObjects : public Command {
public:
    std::vector<Ref<GameObject>> objects = std::vector<Ref<GameObject>>(1);
    bool includePlayerPosition = false;
    bool trackX = true;
    bool trackY = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("objects", objects);
        v("includePlayerPosition", includePlayerPosition);
        v("trackX", trackX);
        v("trackY", trackY);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
