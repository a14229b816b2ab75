#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Vec2.h"
#include "engine/ui/BaseEventData.h"

namespace velmo {

enum class MoveDirection { Left, Up, Right, Down, None };
template <> struct EnumInfo<MoveDirection> {
    static constexpr std::pair<MoveDirection, const char*> values[] = {{MoveDirection::Left, "Left"},
                                                                       {MoveDirection::Up, "Up"},
                                                                       {MoveDirection::Right, "Right"},
                                                                       {MoveDirection::Down, "Down"},
                                                                       {MoveDirection::None, "None"}};
};

// A navigation move: the raw vector and the direction it was read as.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vec2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace velmo
