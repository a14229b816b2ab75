/*
 * Queues toasts and plays them one at a time through a cycle of four states. The static functions
 * find the single instance through Queue and append text, icon and sound. Update runs down one
 * timer and then either shows the next toast or slides the current one out. The two sliding states
 * end through callbacks from the panel, which set the next state and the timer, so Update starts
 * nothing while a slide runs. Awake has to claim the instance before a toast can be queued.
 */
#include "game/story/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameContext.h"
#include "game/core/services/AudioService.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

namespace {

// Remembers that the missing manager was logged, so a run without one gets a single warning
// instead of one per toast.
struct MissingQueueReported {
    bool reported = false;
};

} // namespace

void NotificationManager::Awake() {
    // A later copy leaves before it touches a panel or replaces the instance, so the first
    // manager's queue goes on undisturbed.
    if (instance_.Get() && instance_.Get() != this) {
        duplicate_ = true;
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<NotificationManager>(this);
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    if (NotificationUI* ui = notficationUI.Get()) ui->Init();
    Reset();
    UpdateVisibility(false);
}

void NotificationManager::OnDestroy() {
    // Only the holder clears the instance; otherwise the end of a later copy would cut callers off
    // from the live queue.
    if (!duplicate_ && instance_.Get() == this) instance_ = {};
}

NotificationManager* NotificationManager::Queue(const char* kind) {
    if (NotificationManager* n = instance_.Get()) return n;
    auto& missing = GameState<MissingQueueReported>();
    if (!missing.reported) {
        missing.reported = true;
        Log::Warning("No notification manager: the {} toast (and later ones) dropped", kind);
    }
    return nullptr;
}

void NotificationManager::AddNotificationTodoList() {
    if (auto* n = Queue("new objective"))
        n->AddNotification(LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey::newObjective),
                           n->objectiveIcon, n->objectiveSfx);
}

void NotificationManager::AddNotificationTodoListComplete() {
    if (auto* n = Queue("objective completed"))
        n->AddNotification(
            LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey::objectiveCompleted),
            n->objectiveCompleteIcon, n->objectiveSfx);
}

void NotificationManager::AddNotificationBucketListComplete() {
    if (auto* n = Queue("bucket list completed"))
        n->AddNotification(
            LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey::bucketListCompleted),
            n->objectiveCompleteIcon, n->objectiveSfx);
}

void NotificationManager::AddNotificationCollectible(const std::string& label) {
    if (auto* n = Queue("collectible")) n->AddNotification(label, n->collectibleIcon, n->collectibleSfx);
}

void NotificationManager::AddNotificationInventory(const std::string& label) {
    // The empty sound name makes this toast silent, as Show skips the audio service for it.
    if (auto* n = Queue("item")) n->AddNotification(label, n->inventoryIcon, "");
}

void NotificationManager::AddNotificationFairyTale() {
    if (auto* n = Queue("fairy tale"))
        n->AddNotification(LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey::newFairyTale),
                           n->fairytaleIcon, n->objectiveSfx);
}

void NotificationManager::AddNotification(const std::string& label, std::shared_ptr<Sprite> icon,
                                          const std::string& tonvekSfx) {
    // When full, the newest toast is refused and those waiting keep their places. The toast on
    // screen has already left the queue and does not count.
    if (queue_.size() >= MAX_QUEUED) {
        Log::Warning("Toast \"{}\" dropped: {} toasts are already waiting", label, queue_.size());
        return;
    }
    queue_.push_back(NotificationObject{std::move(icon), label, tonvekSfx});
}

void NotificationManager::UpdateVisibility(bool visible) {
    if (NotificationUI* ui = notficationUI.Get()) ui->gameObject()->SetActive(visible);
}

void NotificationManager::Reset() {
    queue_.clear();
    state_ = State::WaitingForQueue;
}

void NotificationManager::Update() {
    if (timer_ > 0) {
        // The frame that uses up the timer still returns: with 0.01 s left and a 0.016 s frame it
        // ends at -0.006, and the next Update acts.
        timer_ -= Time::unscaledDeltaTime;
        return;
    }
    if (state_ == State::WaitingForQueue) {
        if (!queue_.empty()) {
            NotificationObject toast = std::move(queue_.front());
            // Removed before it is shown, so a toast that finds no panel is dropped and the next
            // frame moves on to the following one.
            queue_.pop_front();
            Show(toast);
        }
    } else if (state_ == State::WaitingAnimationOut) {
        StartAnimateOut();
    }
}

void NotificationManager::Show(const NotificationObject& toast) {
    if (GameObject* prompt = buttonPrompt.Get()) prompt->SetActive(false);
    NotificationUI* ui = notficationUI.Get();
    if (!ui) {
        Log::Warning("Notification manager '{}' has no panel: toast \"{}\" not shown", gameObject()->name,
                     toast.label);
        return;
    }
    if (TextLabel* l = ui->label.Get()) l->SetText(toast.label);
    if (Image* i = ui->icon.Get()) i->sprite = toast.icon;
    // The callback outlives this call, so it holds a Ref and does nothing if the manager is gone
    // when the slide ends.
    Ref<NotificationManager> self(this);
    ui->AnimateIn([self] {
        if (NotificationManager* n = self.Get()) {
            n->state_ = State::WaitingAnimationOut;
            n->timer_ = DURATION_WAITING_FOR_ANIMATION_OUT;
        }
    });
    // AnimateIn must not call back before this line: its WaitingAnimationOut would be overwritten
    // and the cycle would stall in AnimateIn.
    state_ = State::AnimateIn;
    if (!toast.tonvekSfx.empty())
        if (auto* audio = Service<AudioService>("'NotificationManager'")) audio->PlayOneShot(toast.tonvekSfx);
    UpdateVisibility(true);
}

void NotificationManager::StartAnimateOut() {
    state_ = State::AnimateOut;
    NotificationUI* ui = notficationUI.Get();
    Ref<NotificationManager> self(this);
    auto done = [self] {
        if (NotificationManager* n = self.Get()) {
            n->state_ = State::WaitingForQueue;
            // Counted from the end of the slide out. Ignoring frame rounding, a toast shown at 0 s
            // is in place at 0.5, starts out at 2.5, is gone at 3, and the next can come at 4.
            n->timer_ = DURATION_WAITING_FOR_QUEUE;
            n->UpdateVisibility(false);
        }
    };
    // Without a panel, done runs at once, which is why AnimateOut is set at the top: set later, it
    // would overwrite the WaitingForQueue written by done.
    if (ui)
        ui->AnimateOut(done);
    else
        done();
}

} // namespace velmo
