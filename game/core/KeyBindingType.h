#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// The player's actions by name, shared by the key bindings and the button prompts that show them.
// Arrow, ArrowUpDown and ArrowLeftRight name prompt glyphs only; they have no action.
enum class KeyBindingType {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Interact = 4,
    Cancel = 5,
    Run = 6,
    Special = 7,
    BookMenu = 8,
    BookMenuLeft = 9,
    BookMenuRight = 10,
    Pause = 11,
    Arrow = 12,
    ArrowUpDown = 13,
    ArrowLeftRight = 14,
    MoveLeft = 15,
    MoveRight = 16,
    SkipDialog = 17,
};

template <> struct EnumInfo<KeyBindingType> {
    using K = KeyBindingType;
    static constexpr std::pair<K, const char*> values[] = {
        {K::Up, "Up"},
        {K::Down, "Down"},
        {K::Left, "Left"},
        {K::Right, "Right"},
        {K::Interact, "Interact"},
        {K::Cancel, "Cancel"},
        {K::Run, "Run"},
        {K::Special, "Special"},
        {K::BookMenu, "BookMenu"},
        {K::BookMenuLeft, "BookMenuLeft"},
        {K::BookMenuRight, "BookMenuRight"},
        {K::Pause, "Pause"},
        {K::Arrow, "Arrow"},
        {K::ArrowUpDown, "ArrowUpDown"},
        {K::ArrowLeftRight, "ArrowLeftRight"},
        {K::MoveLeft, "MoveLeft"},
        {K::MoveRight, "MoveRight"},
        {K::SkipDialog, "SkipDialog"},
    };
};

} // namespace velmo
