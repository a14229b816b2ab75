#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Where spatial sounds are heard from: the audio system's listener follows this object while it is
// active and enabled (the last one to update wins).
class AudioListener : public Component {
public:
    template <class V> void Fields(V& v) { Component::Fields(v); }

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace velmo
