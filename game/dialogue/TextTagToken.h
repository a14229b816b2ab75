#pragma once
#include "engine/core/EnumInfo.h"

#include <string>
#include <vector>

namespace velmo {

// One piece of a say line: a word (text between tags) or a tag with its parameters.
struct TextTagToken {
    enum class Type {
        Invalid = 0,
        Words,
        BoldStart,
        BoldEnd,
        ItalicStart,
        ItalicEnd,
        ColorStart,
        ColorEnd,
        SizeStart,
        SizeEnd,
        Wait,
        WaitForInputNoClear,
        WaitForInputAndClear,
        WaitForVoiceOver,
        WaitOnPunctuationStart,
        WaitOnPunctuationEnd,
        Clear,
        SpeedStart,
        SpeedEnd,
        Exit,
        Message,
        VerticalPunch,
        HorizontalPunch,
        Punch,
        Flash,
        Audio,
        AudioLoop,
        AudioPause,
        AudioStop,
        ItemStart = 29,
        ItemEnd = 30,
        PeopleStart = 31,
        PeopleEnd = 32,
    };
    Type type = Type::Words;
    std::vector<std::string> paramList;
    std::string text; // Words only
};

} // namespace velmo
