#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/dialogue/TextTagToken.h"

#include "engine/ui/TextLabel.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmo {

// Types a say line into a label token by token. Bold, item and people spans are shown in their colours
// (never bold); the process-wide pause (WriterPause) holds typing before each token and character. A
// next-line request while typing shows the rest of the line at once (instantComplete), and while waiting
// for input goes on.
class Writer : public Component {
public:
    static constexpr const char* BOLD_COLOR = "#DEC829";
    static constexpr const char* ITEM_COLOR = "#D45F2C";
    static constexpr const char* PEOPLE_COLOR = "#6C4593";

    Ref<TextLabel> targetText;
    float writingSpeed = 60;        // characters per second; 0 shows words at once
    float punctuationPause = 0.25f; // after . , ! ? ; :
    bool instantComplete = true;
    // Whether the current line may be completed and advanced by the player.
    bool CanBeSkipped = false;
    // Called for every typed character (the typing sound).
    std::function<void()> onCharacter;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetText", targetText);
        v("writingSpeed", writingSpeed);
        v("punctuationPause", punctuationPause);
        v("instantComplete", instantComplete);
    }

    static bool Paused();

    void Write(const std::string& content, bool clear, bool waitForInput, bool stopAudio, bool waitForVO,
               const std::string& audioClip, std::function<void()> onComplete);
    // The player asked for the next line.
    void OnNextLineEvent();
    // Stops typing and waiting; the line's completion runs (so nothing waits on a hidden line).
    void Stop();

    bool IsWriting() const { return isWriting_; }
    bool IsWaitingForInput() const { return isWaitingForInput_; }
    // What the label shows, with its colour markup, and without markup.
    const std::string& ShownText() const { return shown_; }
    std::string PlainText() const;

protected:
    void OnDisable() override;

private:
    Routine ProcessTokens(std::vector<TextTagToken> tokens, uint64_t line);
    detail::RoutineAwaiter<RoutineWait::Until> SkippableWait(float seconds);
    void Append(const std::string& chars);
    void Refresh();
    void Finish();

    std::string shown_;
    std::string color_;
    std::string lastOpen_;
    bool italic_ = false;
    bool isWriting_ = false;
    bool isWaitingForInput_ = false;
    bool skipRest_ = false;
    bool exit_ = false;
    float speed_ = 60;
    float pause_ = 0.25f;
    uint64_t line_ = 0;
    bool routineRunning_ = false;
    RoutineHandle routine_;
    std::function<void()> onComplete_;
};

} // namespace velmo
