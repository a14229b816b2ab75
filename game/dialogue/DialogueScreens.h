#pragma once
#include "game/core/services/DialogueService.h"

namespace velmo {

// The speech balloon and the choice box as scene changes and resets close them, whichever boxes the
// scene holds right now.
class DialogueScreens : public DialogueService {
public:
    void ForceHideSpeechBalloon() override;
    void HideChoiceBox() override;
};

} // namespace velmo
