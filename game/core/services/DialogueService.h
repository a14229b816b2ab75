#pragma once

namespace velmo {

// The speech balloon and the choice box, as scene changes and a new game clear them.
class DialogueService {
public:
    static constexpr const char* SERVICE_NAME = "dialogue";
    virtual ~DialogueService() = default;

    // The balloon hidden at once and every writer pause dropped.
    virtual void ForceHideSpeechBalloon() = 0;
    virtual void HideChoiceBox() = 0;
};

} // namespace velmo
