#pragma once
#include "engine/audio/AudioEmitter.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Sets a named parameter on the music, or on a placed emitter's event.
class ChangeTonvekParameter : public Command {
public:
    bool changeMainBGM = false;
    Ref<AudioEmitter> nonMainBGMemitter;
    std::string paramName;
    float paramVal = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("changeMainBGM", changeMainBGM);
        v("nonMainBGMemitter", nonMainBGMemitter);
        v("paramName", paramName);
        v("paramVal", paramVal);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
