#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Sets a named parameter on the current ambience.
class ChangeTonvekAmbienceParameter : public Command {
public:
    std::string paramName;
    float paramVal = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("paramName", paramName);
        v("paramVal", paramVal);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
