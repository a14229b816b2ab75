#include "game/dialogue/OrrinDialogMenuBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/controls/InputManager.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/KeptRoutineRunner.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/AudioService.h"
#include "game/dialogue/DialogBox.h"

namespace velmo {

void OrrinDialogMenuBox::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<OrrinDialogMenuBox>(this);
    // One box serves every room.
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    Clear();
    gameObject()->SetActive(false);
}

void OrrinDialogMenuBox::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

bool OrrinDialogMenuBox::IsShown() const {
    return gameObject()->ActiveSelf();
}

void OrrinDialogMenuBox::SetIndexSelected(int index) {
    if (index < 0 || index >= NumOption()) {
        Log::Warning("Choice box: option {} does not exist ({} options)", index, NumOption());
        return;
    }
    indexSelected = index;
    Refresh();
}

void OrrinDialogMenuBox::Show(Vec2 position, bool worldPosition, bool showPointer) {
    if (IsShown()) return;
    if (!worldPosition)
        if (Camera* cam = Camera::Main()) {
            Vec3 c = cam->gameObject()->transform.Position();
            position = Vec2(position.x + c.x, position.y + c.y);
        }
    gameObject()->transform.SetPosition(Vec3(position.x, position.y, 0));
    Clear();
    gameObject()->SetActive(true);
    if (RectTransform* p = dialogPanel.Get())
        if (GameObject* parent = p->gameObject()->Parent()) parent->SetActive(false);
    if (RectTransform* t = pointer.Get()) t->gameObject()->SetActive(showPointer);
    // In transition from the start: the Confirm that ended the last line must not pick an option.
    inTransition = true;
    StartRoutine(AnimateIn());
}

bool OrrinDialogMenuBox::AddOption(std::string text, std::function<void()> action) {
    if (NumOption() >= static_cast<int>(optionMarkerList.size())) {
        Log::Warning("Choice box: no marker for option {} \"{}\"; left out", NumOption() + 1, text);
        return false;
    }
    for (const char* tag : {"{b}", "{/b}"})
        for (size_t p; (p = text.find(tag)) != std::string::npos;)
            text.erase(p, std::string_view(tag).size());
    if (Image* m = optionMarkerList[NumOption()].Get()) m->gameObject()->SetActive(true);
    optionDisplayTextList.push_back(std::move(text));
    optionTargetActionList.push_back(std::move(action));
    Refresh();
    return true;
}

void OrrinDialogMenuBox::Hide() {
    Clear();
    gameObject()->SetActive(false);
}

void OrrinDialogMenuBox::Clear() {
    indexSelected = 0;
    indexSelectedPrevious = 0;
    optionDisplayTextList.clear();
    optionTargetActionList.clear();
    for (auto& r : optionMarkerList)
        if (Image* m = r.Get()) {
            m->SetAlpha(0.5f);
            m->gameObject()->SetActive(false);
        }
}

void OrrinDialogMenuBox::Refresh() {
    if (indexSelected < 0 || indexSelected >= NumOption()) return;
    const std::string& text = optionDisplayTextList[indexSelected];
    if (TextLabel* h = hiddenText.Get()) h->SetText(text);
    if (TypeWriterGlyphexUI* tw = typeWriter.Get()) tw->StartAnimate(text, 0.06f);
    auto marker = [&](int i) {
        return i >= 0 && i < static_cast<int>(optionMarkerList.size()) ? optionMarkerList[i].Get() : nullptr;
    };
    if (Image* m = marker(indexSelectedPrevious)) m->SetAlpha(0.5f);
    if (Image* m = marker(indexSelected)) m->SetAlpha(1);
    indexSelectedPrevious = indexSelected;
}

Routine OrrinDialogMenuBox::AnimateIn() {
    inTransition = true;
    RectTransform* panel = dialogPanel.Get();
    if (panel) Tweens::Kill(panel->gameObject());
    co_await Seconds(delayAnimateIn);
    if ((panel = dialogPanel.Get())) {
        GameObject* pg = panel->gameObject();
        if (GameObject* parent = pg->Parent()) parent->SetActive(true);
        pg->transform.localScale = Vec3(0, 0, 1);
        Tween t = Tweens::Scale(pg, 1.0f, 0.25f).SetEase(Ease::OutBack);
        co_await WaitForTween(t);
    }
    inTransition = false;
}

void OrrinDialogMenuBox::Update() {
    const bool loading = SceneLoad::Instance() && SceneLoad::Instance()->IsLoading();
    InputManager* im = InputManager::Instance();
    if (im && !loading && !VelmoMainManager::NeedToPauseGame() && !inTransition && NumOption() > 0) {
        if (im->CheckIfInputLeftWasPressed()) {
            indexSelected = indexSelected == 0 ? NumOption() - 1 : indexSelected - 1;
            if (auto* audio = Service<AudioService>("'OrrinDialogMenuBox'")) audio->PlayOneShot(SCROLL_SOUND);
            Refresh();
        } else if (im->CheckIfInputRightWasPressed()) {
            indexSelected = indexSelected + 1 >= NumOption() ? 0 : indexSelected + 1;
            if (auto* audio = Service<AudioService>("'OrrinDialogMenuBox'")) audio->PlayOneShot(SCROLL_SOUND);
            Refresh();
        } else if (im->CheckIfInputConfirmWasPressed()) {
            im->UseConfirmPress();
            TypeWriterGlyphexUI* tw = typeWriter.Get();
            if (tw && tw->IsWriting()) {
                tw->CompleteImmediately();
            } else {
                std::function<void()> action = optionTargetActionList[indexSelected];
                Hide();
                auto run = [](std::function<void()> a) -> Routine {
                    co_await EndOfFrame();
                    if (a) a();
                };
                // Owned by something that outlives the box's deactivation.
                if (GlobalFlowchart* g = GlobalFlowchart::Existing())
                    g->StartRoutine(run(std::move(action)));
                else
                    KeptRoutineRunner::Run(run(std::move(action)));
                return;
            }
        }
    }
    Place();
}

void OrrinDialogMenuBox::Place() {
    RectTransform* panel = dialogPanel.Get();
    if (!panel) return;
    panel->gameObject()->transform.localPosition = Vec3();
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*gameObject()));
    if (UiSystem* ui = Engine::Get().GetModule<UiSystem>()) ui->ForceUpdateCanvases();
    DialogBox::ClampPanel(*panel, DialogBox::MeasureView(Camera::Main()), false);
}

} // namespace velmo
