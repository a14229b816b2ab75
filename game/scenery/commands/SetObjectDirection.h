/*
 * Holds a sprite reference and the two flip flags written to it on entry; Fields passes the base
 * command's fields to the visitor first, then these three.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// Mirrors a sprite: FlipX set faces it left.
class SetObjectDirection : public Command {
public:
    Ref<SpriteRenderer> sr;
    bool FlipX = false;
    bool FlipY = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("sr", sr);
        v("FlipX", FlipX);
        v("FlipY", FlipY);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
