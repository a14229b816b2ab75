#pragma once
#include "game/world/CharacterFollower.h"

namespace velmo {

// The admiral as a follower: a follower like the others, its own type so content can tell it apart.
class CharacterFollowerAdmiral : public CharacterFollower {
public:
    template <class V> void Fields(V& v) { CharacterFollower::Fields(v); }
};

} // namespace velmo
