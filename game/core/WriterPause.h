#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace velmo {

// The dialogue writer's pause: while any owner holds it, every say line stops typing before its next
// token. Each owner (a scripted walk, the eavesdropping minigame) holds and releases only its own hold, so
// one owner cannot end another's pause; an owner that is destroyed stops holding. The say-line writer reads
// IsPaused() before each token.
class WriterPause {
public:
    // Holding twice is one hold; releasing what is not held does nothing.
    static void Hold(const Object* owner);
    static void Release(const Object* owner);
    static void Set(const Object* owner, bool paused) { paused ? Hold(owner) : Release(owner); }
    static bool IsHeldBy(const Object* owner);
    static bool IsPaused();
    // Forgets every hold (a new game, tests).
    static void Clear();

private:
    static std::vector<Ref<Object>>& Owners();
    static void Prune();
};

} // namespace velmo
