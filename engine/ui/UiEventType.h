#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// The UI events an input module sends (also the kinds an EventTrigger entry names).
enum class UiEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel
};
using EventTriggerType = UiEventType;

template <> struct EnumInfo<UiEventType> {
    static constexpr std::pair<UiEventType, const char*> values[] = {
        {UiEventType::PointerEnter, "PointerEnter"},
        {UiEventType::PointerExit, "PointerExit"},
        {UiEventType::PointerDown, "PointerDown"},
        {UiEventType::PointerUp, "PointerUp"},
        {UiEventType::PointerClick, "PointerClick"},
        {UiEventType::Drag, "Drag"},
        {UiEventType::Drop, "Drop"},
        {UiEventType::Scroll, "Scroll"},
        {UiEventType::UpdateSelected, "UpdateSelected"},
        {UiEventType::Select, "Select"},
        {UiEventType::Deselect, "Deselect"},
        {UiEventType::Move, "Move"},
        {UiEventType::InitializePotentialDrag, "InitializePotentialDrag"},
        {UiEventType::BeginDrag, "BeginDrag"},
        {UiEventType::EndDrag, "EndDrag"},
        {UiEventType::Submit, "Submit"},
        {UiEventType::Cancel, "Cancel"}};
};

} // namespace velmo
