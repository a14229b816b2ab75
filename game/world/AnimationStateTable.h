#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>
#include <utility>

// Expanders for the animation-state tables: one X(name) per state, in value order from 0, so a value and
// its animator state name cannot drift apart.
#define VELMO_ANIMATION_STATE_VALUE(name) name,
#define VELMO_ANIMATION_STATE_NAME(name) {E::name, #name},
