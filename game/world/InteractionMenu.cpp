#include "game/world/InteractionMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/flow/FlowRuntime.h"
#include "game/controls/InputManager.h"
#include "game/core/EventTriggerUtility.h"
#include "game/core/GameContext.h"
#include "game/core/InteractionItemObject.h"
#include "game/core/InteractionObject.h"
#include "game/core/KeptRoutineRunner.h"
#include "game/core/MirelMessage.h"
#include "game/core/SessionData.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/text/LocalizationManager.h"
#include "game/world/NPCController.h"
#include "game/world/PlayerAutomatedController.h"
#include "game/world/PlayerController.h"
#include "game/world/handlers/InteractionMenuCancel.h"

namespace velmo {

namespace {

struct MissingWheelLogged {
    bool value = false;
};

bool Broadcast(const std::string& message) {
    return MirelMessage::BroadcastMirelMessage(message);
}

// Empty entries carry the type's name too, so a last choice of an empty entry is found again.
InteractionOption EmptyOption() {
    return InteractionOption{InteractionOptionType::None, std::string(EnumName(InteractionOptionType::None)),
                             nullptr};
}

bool WalksFirst(InteractionOptionType t) {
    return t == InteractionOptionType::OrrinDive || t == InteractionOptionType::Talk ||
           t == InteractionOptionType::Dive;
}

} // namespace

InteractionMenu* InteractionMenu::Existing() {
    InteractionMenu* m = instance_.Get();
    return m && !m->IsDestroyPending() ? m : nullptr;
}

InteractionMenu* InteractionMenu::Instance() {
    if (InteractionMenu* m = Existing()) return m;
    Engine& engine = Engine::Get();
    std::shared_ptr<Template> tmpl = engine.GetResources().LoadTemplate(RESOURCE_PATH);
    if (!tmpl) {
        bool& logged = GameState<MissingWheelLogged>().value;
        if (!logged) Log::Error("No option wheel: the resource '{}' is missing", RESOURCE_PATH);
        logged = true;
        return nullptr;
    }
    GameObject* go = engine.Scenes().Instantiate(*tmpl);
    if (!go) return nullptr;
    InteractionMenu* menu = go->GetComponentInChildren<InteractionMenu>(true);
    if (!menu) {
        Log::Error("The resource '{}' has no InteractionMenu component", RESOURCE_PATH);
        engine.Destroy(go);
        return nullptr;
    }
    // Registered before it wakes (the resource is stored inactive), so its own check in Awake passes.
    instance_ = Ref<InteractionMenu>(menu);
    engine.Scenes().DontDestroyOnLoad(go->Root());
    menu->Init();
    return menu;
}

void InteractionMenu::Awake() {
    if (instance_.Get() != this) {
        Engine::Get().Destroy(gameObject());
        return;
    }
    Init();
}

void InteractionMenu::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void InteractionMenu::Init() {
    for (size_t i = 0; i < optionUIArr.size(); ++i)
        if (InteractionOptionUI* slot = optionUIArr[i].Get()) slot->Bind(*this, static_cast<int>(i));
    Image* close = cancelButton.Get();
    if (!close || cancelBound_) return;
    cancelBound_ = true;
    Ref<InteractionMenu> self(this);
    EventTriggerUtility::AddEventTrigger(*close->gameObject(), EventTriggerType::PointerClick,
                                         [self](BaseEventData&) {
                                             InteractionMenu* m = self.Get();
                                             if (m && m->IsOpen() && !m->choosing_) m->Cancel();
                                         });
}

bool InteractionMenu::IsOpen() const {
    return gameObject()->ActiveInHierarchy();
}

void InteractionMenu::SetPosition(float x, float y, float z) {
    gameObject()->transform.SetPosition(Vec3{x, y, z});
}

const InteractionOption* InteractionMenu::CurrentInteraction() const {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(optionList_.size())) return nullptr;
    return &optionList_[static_cast<size_t>(currentIndex_)];
}

void InteractionMenu::AddOption(InteractionOptionType type, const std::string& name,
                                const std::string& iconPath) {
    InteractionOption o{type, name, nullptr};
    if (auto asset = Engine::Get().GetResources().Load<InteractionObject>(iconPath))
        o.icon = asset->icon;
    else
        Log::Warning("Option wheel: no icon asset '{}' for the option '{}'", iconPath, name);
    optionList_.push_back(std::move(o));
}

void InteractionMenu::BuildOptionList(const std::vector<InteractionOptionType>& options) {
    optionList_.clear();
    const SessionData* session = VelmoMainManager::CurrentSessionData();
    auto addItems = [&] {
        if (!session) return;
        for (const std::string& item : session->currentItemList)
            AddOption(InteractionOptionType::Item, item,
                      InteractionItemObject::RESOURCE_PATH_ITEM_ICON + item);
    };
    for (InteractionOptionType t : options) {
        if (t == InteractionOptionType::Item) {
            addItems();
        } else {
            const std::string name(EnumName(t));
            AddOption(t, name, InteractionObject::RESOURCE_PATH_ICON + name);
        }
    }
    if (options.empty() || options.back() != InteractionOptionType::Item) addItems();
    // Always at least one empty entry at the end; confirming it cancels.
    const size_t slots = optionUIArr.size();
    if (optionList_.size() >= slots)
        optionList_.push_back(EmptyOption());
    else
        while (optionList_.size() < slots)
            optionList_.push_back(EmptyOption());
}

void InteractionMenu::Open(InteractableObject& obj, const std::vector<InteractionOptionType>& options,
                           bool enableCancel) {
    TimeManager& time = TimeManager::Instance();
    if (!IsOpen()) secondaryBeforeOpen_ = time.secondaryTimeScaleMultiplier;
    targetInteractableObject_ = Ref<InteractableObject>(&obj);
    time.SetSecondaryTimeScaleMultiplier(0);
    gameObject()->SetActive(true);
    // Once only: a wheel opened again while its slots still slide must not take their sliding places.
    if (!startsCaptured_) {
        for (auto& r : optionUIArr)
            if (InteractionOptionUI* slot = r.Get())
                slot->startingPosition = slot->gameObject()->transform.localPosition;
        startsCaptured_ = true;
    }
    BuildOptionList(options);
    currentIndex_ = 0;
    bool matched = false;
    for (size_t i = 0; i < optionList_.size(); ++i)
        if (optionList_[i].name == lastInteractionName_ && !lastInteractionName_.empty()) {
            currentIndex_ = static_cast<int>(i);
            matched = true;
            break;
        }
    if (!matched) lastInteractionName_ = optionList_.empty() ? std::string() : optionList_[0].name;
    while (currentIndex_ > 0 &&
           optionList_[static_cast<size_t>(currentIndex_)].type == InteractionOptionType::None)
        --currentIndex_;
    for (auto& r : optionUIArr)
        if (InteractionOptionUI* slot = r.Get())
            slot->SlideFrom(slot->startingPosition + slot->openDeltaPosition, SLIDE_SECONDS, Ease::OutBack);
    UpdateIcons();
    enableCancel_ = enableCancel;
    if (Image* b = cancelButton.Get()) b->gameObject()->SetActive(enableCancel);
    choosing_ = false;
    openedFrame_ = Time::frameCount;
    PlaySound(OPEN_SOUND);
}

int InteractionMenu::GetNeutralizedIndex(int index) const {
    const int n = static_cast<int>(optionList_.size());
    if (n == 0) return 0;
    return ((index % n) + n) % n;
}

void InteractionMenu::UpdateLastInteractionName() {
    if (const InteractionOption* o = CurrentInteraction()) lastInteractionName_ = o->name;
}

void InteractionMenu::UpdateIcons() {
    for (size_t i = 0; i < optionUIArr.size(); ++i) {
        InteractionOptionUI* slot = optionUIArr[i].Get();
        if (!slot) continue;
        if (optionList_.empty()) {
            slot->SetIcon(nullptr);
            continue;
        }
        const int index = GetNeutralizedIndex(static_cast<int>(i) + currentIndex_ - SELECTED_SLOT);
        slot->SetIcon(optionList_[static_cast<size_t>(index)].icon);
    }
    if (TextLabel* l = label.Get()) {
        const InteractionOption* o = CurrentInteraction();
        // An empty entry has no name to show.
        l->SetText(o && o->type != InteractionOptionType::None
                       ? LocalizationManager::GetLocalizedValue(LocalizationCategory::Interaction, o->name)
                       : std::string());
    }
}

void InteractionMenu::TurnLeft() {
    currentIndex_ = GetNeutralizedIndex(currentIndex_ - 1);
    UpdateLastInteractionName();
    UpdateIcons();
    for (size_t i = 0; i < optionUIArr.size(); ++i) {
        InteractionOptionUI* slot = optionUIArr[i].Get();
        if (!slot) continue;
        InteractionOptionUI* before = i > 0 ? optionUIArr[i - 1].Get() : nullptr;
        const Vec3 from = i == 0 || !before ? slot->startingPosition + slot->movePrevDeltaPosition
                                            : before->startingPosition;
        slot->SlideFrom(from, SLIDE_SECONDS, Ease::OutQuad);
    }
    PlaySound(SCROLL_SOUND);
}

void InteractionMenu::TurnRight() {
    currentIndex_ = GetNeutralizedIndex(currentIndex_ + 1);
    UpdateLastInteractionName();
    UpdateIcons();
    for (size_t i = 0; i < optionUIArr.size(); ++i) {
        InteractionOptionUI* slot = optionUIArr[i].Get();
        if (!slot) continue;
        InteractionOptionUI* after = i + 1 < optionUIArr.size() ? optionUIArr[i + 1].Get() : nullptr;
        const Vec3 from =
            after ? after->startingPosition : slot->startingPosition + slot->moveNextDeltaPosition;
        slot->SlideFrom(from, SLIDE_SECONDS, Ease::OutQuad);
    }
    PlaySound(SCROLL_SOUND);
}

void InteractionMenu::OnSlotTapped(int slot) {
    if (!IsOpen() || choosing_ || slot < 0 || slot >= static_cast<int>(optionUIArr.size())) return;
    if (auto* pause = FindService<PauseMenuService>(); pause && pause->IsOpen()) return;
    if (slot == SELECTED_SLOT) {
        Confirm();
        return;
    }
    for (int d = slot - SELECTED_SLOT; d < 0; ++d)
        TurnLeft();
    for (int d = slot - SELECTED_SLOT; d > 0; --d)
        TurnRight();
}

void InteractionMenu::Update() {
    if (auto* pause = FindService<PauseMenuService>(); pause && pause->IsOpen()) return;
    InputManager* im = InputManager::Instance();
    if (!im) return;
    // Asked first, so their touch buttons stay shown while the wheel is open.
    const bool left = im->CheckIfInputLeftWasPressed();
    const bool right = im->CheckIfInputRightWasPressed();
    // The press that opened the wheel is not a choice; nor is any press while a choice is on its way.
    if (openedFrame_ == Time::frameCount || choosing_) return;
    if (im->CheckIfInputConfirmWasPressed()) {
        im->UseConfirmPress();
        Confirm();
        return;
    }
    if (im->CheckIfInputCancelWasPressed()) {
        Cancel();
        return;
    }
    if (left) TurnLeft();
    if (right) TurnRight();
}

void InteractionMenu::Confirm() {
    if (choosing_) return;
    const InteractionOption* selected = CurrentInteraction();
    if (!selected || selected->type == InteractionOptionType::None) {
        Cancel();
        return;
    }
    choosing_ = true;
    auto routine = [](Ref<InteractionMenu> self, InteractionOption option) -> Routine {
        co_await NextFrame();
        InteractionMenu* m = self.Get();
        if (!m || !m->choosing_) co_return;
        m->choosing_ = false;
        Ref<InteractableObject> target = m->targetInteractableObject_;
        m->Close();
        m->Choose(option, target);
    };
    // Kept apart from the wheel, which closes on the way.
    KeptRoutineRunner::Run(routine(Ref<InteractionMenu>(this), *selected));
}

void InteractionMenu::Choose(const InteractionOption& option, Ref<InteractableObject> target) {
    InteractableObject* obj = target.Get();
    if (!obj) {
        Log::Warning("Option wheel: the object of the choice '{}' is gone", option.name);
        return;
    }
    const std::string message = obj->mirelMessage + "_" + option.name;
    if (WalksFirst(option.type)) {
        // Held where it stands until the story lets it walk on, so the player does not walk after it.
        if (NPCController* npc = NPCController::Of(Ref<GameObject>(obj->gameObject()))) npc->SetPaused(true);
        Broadcast(message + "_before");
        PlayerController* player = PlayerController::Instance();
        PlayerAutomatedController* walker = player ? player->AutomatedController() : nullptr;
        if (obj->haveInteractPosition && walker) {
            const bool talk = option.type == InteractionOptionType::Talk;
            walker->MovePlayerToInteractTo(*obj, true, [target, message, talk] {
                InteractableObject* o = target.Get();
                PlayerController* p = PlayerController::Instance();
                if (o && p && talk && o->canBeFlipped)
                    if (SpriteRenderer* sr = o->spriteRenderer.Get())
                        sr->flipX = p->transform().Position().x < o->transform().Position().x;
                Broadcast(message);
            });
        } else {
            Broadcast(message);
        }
    } else if (option.type == InteractionOptionType::Item) {
        // Each fallback only when nothing took the one before.
        if (!Broadcast(message) && !Broadcast(obj->mirelMessage + "_" + MIRELMESSAGE_NO_ITEM_INTERACTION) &&
            !Broadcast(obj->mirelMessage + "_" + MIRELMESSAGE_CANT_DO_INTERACTION))
            Broadcast(MIRELMESSAGE_CANT_DO_INTERACTION);
    } else {
        Broadcast(message);
    }
    PlaySound(SELECT_SOUND);
}

void InteractionMenu::Cancel() {
    if (!enableCancel_) return;
    PlaySound(CANCEL_SOUND);
    Close();
    if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->Events().Raise(InteractionMenuCancelEvent{});
}

void InteractionMenu::Close() {
    targetInteractableObject_.Reset();
    choosing_ = false;
    const bool wasOpen = IsOpen();
    gameObject()->SetActive(false);
    if (!wasOpen) return;
    // What a flowchart set before the wheel opened comes back, not a plain 1.
    TimeManager& time = TimeManager::Instance();
    time.SetSecondaryTimeScaleMultiplier(secondaryBeforeOpen_);
    if (!VelmoMainManager::NeedToPauseGame()) time.SetMainTimeScaleMultiplier(1);
}

void InteractionMenu::PlaySound(const char* path) {
    if (auto* audio = Service<AudioService>("'InteractionMenu'")) audio->PlayOneShot(path);
}

} // namespace velmo
