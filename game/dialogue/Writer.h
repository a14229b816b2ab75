#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "game/core/OverlayImage.h"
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
// for input goes on. Punches shake the screen (the game's camera), a flash whitens it, the audio
// tags and the line's voice-over play through the audio service.
class Writer : public Component {
public:
    static constexpr const char* BOLD_COLOR = "#DEC829";
    static constexpr const char* ITEM_COLOR = "#D45F2C";
    static constexpr const char* PEOPLE_COLOR = "#6C4593";
    // Defaults of the tags' parameters.
    static constexpr int DEFAULT_SIZE = 16;
    static constexpr float PUNCH_INTENSITY = 10; // asset pixels
    static constexpr float PUNCH_TIME = 0.5f;
    static constexpr float FLASH_TIME = 0.2f; // in, and as long out again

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

    // audioClip is the line's voice-over; stopAudio stops it when the line ends. A line still showing is
    // cut short: its completion runs at the end of this frame, after the new line has started.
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
    // The screen flash of a scene without the game's camera, once a line has flashed there.
    OverlayImage* FlashOverlay() const { return flash_.Get(); }

protected:
    void OnDisable() override;

private:
    Routine ProcessTokens(std::vector<TextTagToken> tokens, uint64_t line);
    detail::RoutineAwaiter<RoutineWait::Until> SkippableWait(float seconds);
    void Append(const std::string& chars);
    void Refresh();
    void Finish();
    void Punch(Vec2 axis, const TextTagToken& token);
    void Flash(float duration);

    std::string shown_;
    std::string color_;
    std::string size_;
    std::string lastOpen_;
    bool italic_ = false;
    bool isWriting_ = false;
    bool isWaitingForInput_ = false;
    bool skipRest_ = false;
    bool exit_ = false;
    bool stopAudio_ = false;
    bool voiceOverStarted_ = false;
    float speed_ = 60;
    float pause_ = 0.25f;
    uint64_t line_ = 0;
    bool routineRunning_ = false;
    RoutineHandle routine_;
    std::function<void()> onComplete_;
    Ref<OverlayImage> flash_;
};

} // namespace velmo
