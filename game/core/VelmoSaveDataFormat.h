#pragma once
#include "game/core/VelmoSaveData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmo {

// The main save file's bytes: the whole VelmoSaveData as one object-graph stream (class "VelmoSaveData" of
// the game's code library, members in field order, the two lists as standard generic lists).
class VelmoSaveDataFormat {
public:
    static constexpr const char* GAME_LIBRARY =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static bool Encode(const VelmoSaveData& data, std::vector<uint8_t>& out, std::string& error);
    // Refuses a stream of the wrong shape whole. Values out of their range are replaced by their start value
    // and reported in `warnings`.
    static bool Decode(std::span<const uint8_t> bytes, VelmoSaveData& out, std::string& error,
                       std::vector<std::string>* warnings = nullptr);
};

} // namespace velmo
