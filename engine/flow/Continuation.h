#pragma once
#include "engine/core/Ref.h"

#include <cstdint>

namespace velmo {

class Block;

// A command's way back into its block from a callback (a tween's end, a dialog's close, a timer). It
// carries the run token of the block: once the block was stopped, reset, finished or unloaded, or has
// moved past the command, continuing does nothing. Cheap to copy; it never keeps the block alive.
class Continuation {
public:
    Continuation() = default;

    // Goes on with the command after the one that made this continuation.
    void Continue() const;
    // Goes on at another command of the block.
    void ContinueAt(int commandIndex) const;
    // True while the block is still waiting on the command that made this.
    bool IsCurrent() const;

private:
    friend class Command;
    Ref<Block> block_;
    uint32_t run_ = 0;
    int index_ = -1;
};

} // namespace velmo
