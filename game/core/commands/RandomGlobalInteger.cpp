#include "game/core/commands/RandomGlobalInteger.h"

#include "engine/core/Random.h"

namespace velmo {

void RandomGlobalInteger::OnEnter() {
    if (variable) variable->SetRuntimeValue(Random::Range(minValue.Value(), maxValue.Value()));
    Continue();
}

} // namespace velmo
