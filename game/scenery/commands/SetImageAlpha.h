#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "engine/ui/Image.h"

namespace velmo {

// Sets a UI image's alpha, keeping its colour.
class SetImageAlpha : public Command {
public:
    Ref<Image> image;
    FloatData alpha{1, nullptr};

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("image", image);
        v("alpha", alpha);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
