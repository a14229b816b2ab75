#include "game/dialogue/PasswordDialogBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/controls/InputManager.h"
#include "game/core/GameContext.h"
#include "game/core/KeptRoutineRunner.h"
#include "game/core/SceneLoad.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/PlayerService.h"
#include "game/dialogue/DialogBox.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace velmo {

namespace {
constexpr const char* CALLER = "'PasswordDialogBox'";
}

void PasswordDialogBox::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<PasswordDialogBox>(this);
    RegisterService<CodeLockService>(*this);
    // One box serves every room.
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    gameObject()->SetActive(false);
}

void PasswordDialogBox::OnDestroy() {
    if (instance_.Get() != this) return;
    UnregisterService<CodeLockService>(*this);
    instance_ = {};
}

bool PasswordDialogBox::IsShown() const {
    return gameObject()->ActiveSelf();
}

bool PasswordDialogBox::Show(int32_t code, std::shared_ptr<VariableIntAsset> variable, Flowchart* owner,
                             const std::string& correct, const std::string& wrong, Vec2 position,
                             bool worldPosition, bool closable, const std::string& cancel) {
    if (IsShown()) return false;
    if (code < 0) {
        Log::Warning("Code lock: the code {} is negative; a lock takes digits only", code);
        return false;
    }
    const std::string text = std::to_string(code);
    if (text.size() > digitTexts.size()) {
        Log::Warning("Code lock: the code {} needs {} wheels and the box has {}", code, text.size(),
                     digitTexts.size());
        return false;
    }
    if (!worldPosition)
        if (Camera* cam = Camera::Main()) {
            Vec3 c = cam->gameObject()->transform.Position();
            position = Vec2(position.x + c.x, position.y + c.y);
        }
    password = text;
    digits.assign(text.size(), 0);
    for (size_t i = 0; i < digitTexts.size(); ++i)
        if (TextLabel* l = digitTexts[i].Get()) l->gameObject()->SetActive(i < text.size());
    if (variable) {
        // Shown right-aligned, as it was entered: 0123 was stored as 123. A value this box cannot have
        // stored (negative, longer than the wheels) is not shown.
        const int32_t stored = variable->RuntimeValue();
        const std::string s = std::to_string(stored);
        if (stored < 0 || s.size() > digits.size()) {
            Log::Warning(
                "Code lock: the stored code {} of '{}' does not fit {} wheels; the wheels start at 0", stored,
                variable->Key(), digits.size());
        } else {
            const size_t first = digits.size() - s.size();
            for (size_t i = 0; i < s.size(); ++i)
                digits[first + i] = s[i] - '0';
        }
    }
    Refresh();
    targetVariable = std::move(variable);
    owner_ = Ref<Flowchart>(owner);
    targetBlockCorrect = correct;
    targetBlockWrong = wrong;
    targetBlockCancel = cancel;
    indexSelected = 0;
    canBeClosed = closable;
    gameObject()->transform.SetPosition(Vec3(position.x, position.y, 0));
    gameObject()->SetActive(true);
    if (RectTransform* p = panel.Get()) p->gameObject()->SetActive(false);
    // In transition from the start: the press that opened the box must not also turn a wheel.
    inTransition = true;
    StartRoutine(AnimateIn());
    TimeManager& time = TimeManager::Instance();
    previousSecondary_ = time.secondaryTimeScaleMultiplier;
    frozeTime_ = true;
    time.SetSecondaryTimeScaleMultiplier(0);
    return true;
}

void PasswordDialogBox::Forget() {
    password.clear();
    targetVariable.reset();
    owner_ = {};
    targetBlockCorrect.clear();
    targetBlockWrong.clear();
    targetBlockCancel.clear();
}

void PasswordDialogBox::Hide() {
    const bool wasShown = IsShown();
    Forget();
    inTransition = false;
    gameObject()->SetActive(false);
    if (!wasShown || !frozeTime_) return;
    frozeTime_ = false;
    // A reset or a scene change that set the multiplier meanwhile wins over what the box found.
    if (TimeManager* time = TimeManager::Existing(); time && time->secondaryTimeScaleMultiplier == 0)
        time->SetSecondaryTimeScaleMultiplier(previousSecondary_);
}

void PasswordDialogBox::Refresh() {
    for (size_t i = 0; i < digits.size() && i < digitTexts.size(); ++i)
        if (TextLabel* l = digitTexts[i].Get()) l->SetText(std::to_string(digits[i]));
}

std::string PasswordDialogBox::EnteredCode() const {
    std::string s;
    for (int d : digits)
        s += static_cast<char>('0' + d);
    return s;
}

bool PasswordDialogBox::AcceptsInput() const {
    if (!IsShown() || inTransition || digits.empty()) return false;
    if (SceneLoad::Instance() && SceneLoad::Instance()->IsLoading()) return false;
    return !VelmoMainManager::NeedToPauseGame();
}

void PasswordDialogBox::PlayScroll() {
    if (auto* audio = Service<AudioService>(CALLER)) audio->PlayOneShot(SCROLL_SOUND);
}

void PasswordDialogBox::SelectWheel(int delta) {
    if (!AcceptsInput()) return;
    const int n = static_cast<int>(digits.size());
    indexSelected = ((indexSelected + delta) % n + n) % n;
    PlayScroll();
    PlaceArrow();
}

void PasswordDialogBox::TurnDigit(int delta) {
    if (!AcceptsInput() || indexSelected < 0 || indexSelected >= static_cast<int>(digits.size())) return;
    int& d = digits[indexSelected];
    d = ((d + delta) % 10 + 10) % 10;
    PlayScroll();
    Refresh();
}

void PasswordDialogBox::TurnWheelUp(int wheel) {
    if (!AcceptsInput() || wheel < 0 || wheel >= static_cast<int>(digits.size())) return;
    indexSelected = wheel;
    PlaceArrow();
    TurnDigit(1);
}

void PasswordDialogBox::TurnWheelDown(int wheel) {
    if (!AcceptsInput() || wheel < 0 || wheel >= static_cast<int>(digits.size())) return;
    indexSelected = wheel;
    PlaceArrow();
    TurnDigit(-1);
}

void PasswordDialogBox::Confirm() {
    if (!AcceptsInput()) return;
    const std::string entered = EnteredCode();
    if (targetVariable) {
        // Read as a number, leading zeros drop out; ten nines do not fit the variable, which then keeps
        // its value rather than wrapping round.
        int64_t value = 0;
        auto [p, ec] = std::from_chars(entered.data(), entered.data() + entered.size(), value);
        if (ec == std::errc() && value <= std::numeric_limits<int32_t>::max())
            targetVariable->SetRuntimeValue(static_cast<int32_t>(value));
        else
            Log::Warning("Code lock: {} does not fit the variable '{}', which keeps its value", entered,
                         targetVariable->Key());
    }
    const std::string block = entered == password ? targetBlockCorrect : targetBlockWrong;
    Flowchart* owner = owner_.Get();
    Hide();
    RunAtFrameEnd(owner, block);
}

void PasswordDialogBox::Cancel() {
    if (!AcceptsInput() || !canBeClosed) return;
    RunAtFrameEnd(owner_.Get(), targetBlockCancel);
    Hide();
    if (auto* player = Service<PlayerService>(CALLER)) player->SetControllable(true, true);
}

void PasswordDialogBox::RunAtFrameEnd(Flowchart* fc, const std::string& block) {
    if (block.empty() || !fc) return;
    auto run = [](Ref<Flowchart> f, std::string name) -> Routine {
        co_await EndOfFrame();
        if (Flowchart* flow = f.Get()) flow->ExecuteBlock(name);
    };
    fc->StartRoutine(run(Ref<Flowchart>(fc), block));
}

void PasswordDialogBox::Update() {
    Place();
    InputManager* im = InputManager::Instance();
    if (!im || !AcceptsInput()) return;
    // One action a frame, in this order.
    if (im->CheckIfInputLeftWasPressed()) {
        SelectWheel(-1);
    } else if (im->CheckIfInputRightWasPressed()) {
        SelectWheel(1);
    } else if (im->CheckIfInputDownWasPressed()) {
        TurnDigit(-1);
    } else if (im->CheckIfInputUpWasPressed()) {
        TurnDigit(1);
    } else if (im->CheckIfInputConfirmWasPressed()) {
        // The press ends here: it must not also start an interaction with the lock again.
        im->UseConfirmPress();
        Confirm();
    } else if (im->CheckIfInputCancelWasPressed()) {
        Cancel();
    }
}

void PasswordDialogBox::Place() {
    RectTransform* p = panel.Get();
    if (!p || !p->gameObject()->ActiveSelf()) return;
    p->gameObject()->transform.localPosition = Vec3();
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*gameObject()));
    if (UiSystem* ui = Engine::Get().GetModule<UiSystem>()) ui->ForceUpdateCanvases();
    DialogBox::ClampPanel(*p, DialogBox::MeasureView(Camera::Main()), false);
    MoveArrow();
}

void PasswordDialogBox::PlaceArrow() {
    if (RectTransform* p = panel.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*p);
    if (UiSystem* ui = Engine::Get().GetModule<UiSystem>()) ui->ForceUpdateCanvases();
    MoveArrow();
}

void PasswordDialogBox::MoveArrow() {
    GameObject* arrow = arrowSelect.Get();
    if (!arrow || indexSelected < 0 || indexSelected >= static_cast<int>(digitTexts.size())) return;
    TextLabel* label = digitTexts[indexSelected].Get();
    if (!label) return;
    Vec3 at = arrow->transform.Position();
    at.x = label->gameObject()->transform.Position().x;
    arrow->transform.SetPosition(at);
}

Routine PasswordDialogBox::AnimateIn() {
    inTransition = true;
    RectTransform* p = panel.Get();
    if (p) Tweens::Kill(p->gameObject());
    // Real time: the box has just frozen the game's time.
    co_await RealSeconds(delayAnimateIn);
    if ((p = panel.Get())) {
        GameObject* pg = p->gameObject();
        pg->SetActive(true);
        Refresh();
        PlaceArrow();
        pg->transform.localScale = Vec3(0, 0, 1);
        Tween t = Tweens::Scale(pg, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
        co_await WaitForTween(t);
    }
    inTransition = false;
}

} // namespace velmo
