#include "game/dialogue/Writer.h"

#include "game/camera/VelmoMainCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/KeptRoutineRunner.h"
#include "game/core/MirelMessage.h"
#include "game/core/ScreenFlash.h"
#include "game/core/WriterPause.h"
#include "game/core/services/AudioService.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/TextTagParser.h"

#include <cstdlib>

namespace velmo {

using T = TextTagToken::Type;

bool Writer::Paused() {
    return WriterPause::IsPaused();
}

void Writer::Write(const std::string& content, bool clear, bool waitForInput, bool stopAudio, bool waitForVO,
                   const std::string& audioClip, std::function<void()> onComplete) {
    if (clear) {
        shown_.clear();
        lastOpen_.clear();
        color_.clear();
        size_.clear();
        italic_ = false;
    }
    TextLabel* label = targetText.Get();
    if (!label) return;
    // A line still showing is cut short; whoever waits on it goes on once this line has started.
    std::function<void()> cutShort = std::move(onComplete_);
    onComplete_ = {};
    if (!audioClip.empty())
        if (auto* audio = Service<AudioService>("'Writer'")) audio->PlayVoiceOver(audioClip);
    voiceOverStarted_ = !audioClip.empty();
    stopAudio_ = stopAudio;
    CanBeSkipped = waitForInput;
    std::string text = content;
    if (waitForInput) text += "{wi}";
    if (waitForVO) text += "{wvo}";
    auto tokens = TextTagParser::Tokenize(text);
    if (routineRunning_) StopRoutine(routine_);
    routineRunning_ = false;
    onComplete_ = std::move(onComplete);
    gameObject()->SetActive(true);
    Refresh();
    routineRunning_ = true;
    routine_ = StartRoutine(ProcessTokens(std::move(tokens), ++line_));
    if (cutShort) {
        auto atFrameEnd = [](std::function<void()> done) -> Routine {
            co_await EndOfFrame();
            done();
        };
        // Owned by something that outlives the balloon being switched off meanwhile.
        if (GlobalFlowchart* g = GlobalFlowchart::Existing())
            g->StartRoutine(atFrameEnd(std::move(cutShort)));
        else
            KeptRoutineRunner::Run(atFrameEnd(std::move(cutShort)));
    }
}

void Writer::OnNextLineEvent() {
    if (isWaitingForInput_)
        isWaitingForInput_ = false;
    else if (isWriting_ && instantComplete)
        skipRest_ = true;
}

void Writer::Stop() {
    if (!isWriting_ && !routineRunning_) return;
    if (routineRunning_) StopRoutine(routine_);
    routineRunning_ = false;
    ++line_;
    Finish();
}

void Writer::OnDisable() {
    // The routine died with the object; the line must not stay waiting.
    if (isWriting_) Stop();
}

void Writer::Finish() {
    isWriting_ = false;
    isWaitingForInput_ = false;
    exit_ = false;
    skipRest_ = false;
    if (stopAudio_ && voiceOverStarted_)
        if (auto* audio = FindService<AudioService>()) audio->StopVoiceOver();
    voiceOverStarted_ = false;
    auto done = std::move(onComplete_);
    onComplete_ = {};
    if (done) done();
}

std::string Writer::PlainText() const {
    std::string out;
    bool inTag = false;
    for (char c : shown_) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return out;
}

void Writer::Append(const std::string& chars) {
    std::string open;
    if (italic_) open += "<i>";
    if (!size_.empty()) open += "<size=" + size_ + ">";
    if (!color_.empty()) open += "<color=" + color_ + ">";
    std::string close;
    if (!color_.empty()) close += "</color>";
    if (!size_.empty()) close += "</size>";
    if (italic_) close += "</i>";
    // Characters of one style share one span.
    if (!close.empty() && open == lastOpen_ && shown_.size() >= close.size() &&
        shown_.compare(shown_.size() - close.size(), close.size(), close) == 0)
        shown_.insert(shown_.size() - close.size(), chars);
    else
        shown_ += open + chars + close;
    lastOpen_ = open;
    Refresh();
}

void Writer::Refresh() {
    if (TextLabel* label = targetText.Get()) label->SetText(shown_);
}

// Scaled seconds, cut short by a next-line request: the press that completes a line shows it in that
// frame, so a second press is never swallowed by a character's (or a {w}'s) wait still running.
detail::RoutineAwaiter<RoutineWait::Until> Writer::SkippableWait(float seconds) {
    return Until([this, left = static_cast<double>(seconds)]() mutable {
        left -= Time::deltaTime;
        return skipRest_ || left <= 1e-6;
    });
}

void Writer::Punch(Vec2 axis, const TextTagToken& t) {
    auto number = [&](size_t k, float fallback) {
        return k < t.paramList.size() && !t.paramList[k].empty()
                   ? std::strtof(t.paramList[k].c_str(), nullptr)
                   : fallback;
    };
    const float intensity = number(0, PUNCH_INTENSITY);
    const Vec2 strength(axis.x * intensity, axis.y * intensity);
    // The screen shakes; without the game's camera (a menu scene) the balloon shakes instead.
    if (VelmoMainCamera* cam = VelmoMainCamera::Instance())
        cam->Punch(strength, number(1, PUNCH_TIME));
    else if (DialogBox* balloon = gameObject()->GetComponentInParent<DialogBox>())
        balloon->Punch(strength, number(1, PUNCH_TIME));
}

void Writer::Flash(float duration) {
    if (VelmoMainCamera* cam = VelmoMainCamera::Instance()) {
        cam->Flash(duration);
        return;
    }
    ScreenFlash::Play(flash_, duration);
}

Routine Writer::ProcessTokens(std::vector<TextTagToken> tokens, uint64_t line) {
    isWriting_ = true;
    isWaitingForInput_ = false;
    skipRest_ = false;
    exit_ = false;
    color_.clear();
    size_.clear();
    italic_ = false;
    speed_ = writingSpeed;
    pause_ = punctuationPause;
    for (size_t i = 0; i < tokens.size() && !exit_; ++i) {
        while (Paused())
            co_await NextFrame();
        const TextTagToken& t = tokens[i];
        auto param = [&](size_t k) { return k < t.paramList.size() ? t.paramList[k] : std::string(); };
        switch (t.type) {
        case T::Words: {
            size_t pos = 0;
            while (pos < t.text.size()) {
                while (Paused())
                    co_await NextFrame();
                size_t len = 1;
                unsigned char c = static_cast<unsigned char>(t.text[pos]);
                // A rich-text tag (an inline button icon, a colour) appears whole, never typed letter by
                // letter.
                if (c == '<') {
                    size_t close = t.text.find('>', pos);
                    if (close != std::string::npos) {
                        Append(t.text.substr(pos, close - pos + 1));
                        pos = close + 1;
                        continue;
                    }
                }
                if (c >= 0xF0)
                    len = 4;
                else if (c >= 0xE0)
                    len = 3;
                else if (c >= 0xC0)
                    len = 2;
                std::string ch = t.text.substr(pos, len);
                pos += len;
                Append(ch);
                if (onCharacter && ch != " ") onCharacter();
                if (skipRest_ || speed_ <= 0) continue;
                float wait = 1.0f / speed_;
                if (ch.size() == 1 && std::string_view(".,!?;:").find(ch[0]) != std::string_view::npos)
                    wait += pause_;
                co_await SkippableWait(wait);
            }
            break;
        }
        case T::BoldStart:
            color_ = BOLD_COLOR;
            break;
        case T::ItemStart:
            color_ = ITEM_COLOR;
            break;
        case T::PeopleStart:
            color_ = PEOPLE_COLOR;
            break;
        case T::ColorStart:
            color_ = param(0);
            break;
        case T::BoldEnd:
        case T::ColorEnd:
        case T::ItemEnd:
        case T::PeopleEnd:
            color_.clear();
            break;
        case T::ItalicStart:
            italic_ = true;
            break;
        case T::ItalicEnd:
            italic_ = false;
            break;
        case T::SpeedStart:
            speed_ = t.paramList.empty() ? writingSpeed : std::strtof(param(0).c_str(), nullptr);
            break;
        case T::SpeedEnd:
            speed_ = writingSpeed;
            break;
        case T::WaitOnPunctuationStart:
            pause_ = t.paramList.empty() ? punctuationPause : std::strtof(param(0).c_str(), nullptr);
            break;
        case T::WaitOnPunctuationEnd:
            pause_ = punctuationPause;
            break;
        case T::Wait:
            co_await SkippableWait(t.paramList.empty() ? 1.0f : std::strtof(param(0).c_str(), nullptr));
            break;
        case T::WaitForInputNoClear:
        case T::WaitForInputAndClear:
            isWaitingForInput_ = true;
            skipRest_ = false;
            co_await Until([this] { return !isWaitingForInput_; });
            if (t.type == T::WaitForInputAndClear) {
                shown_.clear();
                Refresh();
            }
            break;
        case T::Clear:
            shown_.clear();
            Refresh();
            break;
        case T::Exit:
            exit_ = true;
            break;
        case T::Message:
            MirelMessage::BroadcastMirelMessage(param(0));
            break;
        case T::SizeStart: {
            // A size that is no number falls back to the default one.
            const std::string p = param(0);
            char* end = nullptr;
            const long v = std::strtol(p.c_str(), &end, 10);
            size_ = std::to_string(!p.empty() && *end == '\0' && v > 0 ? static_cast<int>(v) : DEFAULT_SIZE);
            break;
        }
        case T::SizeEnd:
            size_.clear();
            break;
        case T::VerticalPunch:
            Punch(Vec2(0, 1), t);
            break;
        case T::HorizontalPunch:
            Punch(Vec2(1, 0), t);
            break;
        case T::Punch:
            Punch(Vec2(1, 1), t);
            break;
        case T::Flash:
            Flash(t.paramList.empty() ? FLASH_TIME : std::strtof(param(0).c_str(), nullptr));
            break;
        case T::Audio:
        case T::AudioLoop:
        case T::AudioPause:
        case T::AudioStop:
            if (auto* audio = Service<AudioService>("'Writer'"); audio && !param(0).empty()) {
                if (t.type == T::AudioPause)
                    audio->PauseTextSound(param(0));
                else if (t.type == T::AudioStop)
                    audio->StopTextSound(param(0));
                else
                    audio->PlayTextSound(param(0), t.type == T::AudioLoop);
            }
            break;
        case T::WaitForVoiceOver:
            co_await Until([] {
                auto* audio = FindService<AudioService>();
                return !audio || !audio->VoiceOverPlaying();
            });
            break;
        default:
            break;
        }
    }
    if (line != line_) co_return;
    routineRunning_ = false;
    Finish();
}

} // namespace velmo
