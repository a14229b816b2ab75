#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/story/NotificationObject.h"
#include "game/story/NotificationUI.h"

#include <deque>
#include <memory>
#include <string>

namespace velmo {

// The toasts of progress changes, shown one at a time in the order queued: 0.5 s in, 2 s shown, 0.5 s
// out, 1 s with nothing. It runs on unscaled time every frame, paused game or not. One for the whole run:
// the first one stays across scenes, a later copy removes itself.
class NotificationManager : public Component {
public:
    enum class State { WaitingForQueue = 0, AnimateIn = 1, WaitingAnimationOut = 2, AnimateOut = 3 };
    static constexpr float DURATION_WAITING_FOR_QUEUE = 1.0f;
    static constexpr float DURATION_WAITING_FOR_ANIMATION_OUT = 2.0f;
    // A script that queues in a loop must not grow the queue without end.
    static constexpr size_t MAX_QUEUED = 64;

    std::shared_ptr<Sprite> collectibleIcon;
    std::shared_ptr<Sprite> inventoryIcon;
    std::shared_ptr<Sprite> objectiveIcon;
    std::shared_ptr<Sprite> objectiveCompleteIcon;
    std::shared_ptr<Sprite> fairytaleIcon;
    Ref<GameObject> buttonPrompt;
    std::string objectiveSfx;
    std::string collectibleSfx;
    Ref<NotificationUI> notficationUI;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("collectibleIcon", collectibleIcon);
        v("inventoryIcon", inventoryIcon);
        v("objectiveIcon", objectiveIcon);
        v("objectiveCompleteIcon", objectiveCompleteIcon);
        v("fairytaleIcon", fairytaleIcon);
        v("buttonPrompt", buttonPrompt);
        v("objectiveSfx", objectiveSfx);
        v("collectibleSfx", collectibleSfx);
        v("notficationUI", notficationUI);
    }

    static NotificationManager* Instance() { return instance_.Get(); }

    // Each kind queues one toast on the run's queue (logged and dropped without one).
    static void AddNotificationTodoList();
    static void AddNotificationTodoListComplete();
    static void AddNotificationBucketListComplete();
    static void AddNotificationCollectible(const std::string& label);
    static void AddNotificationInventory(const std::string& label);
    static void AddNotificationFairyTale();
    void AddNotification(const std::string& label, std::shared_ptr<Sprite> icon,
                         const std::string& tonvekSfx);

    void UpdateVisibility(bool visible);
    void Reset();
    State CurrentState() const { return state_; }
    size_t QueueLength() const { return queue_.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static NotificationManager* Queue(const char* kind);
    void Show(const NotificationObject& toast);
    void StartAnimateOut();

    std::deque<NotificationObject> queue_;
    State state_ = State::WaitingForQueue;
    float timer_ = 0;
    bool duplicate_ = false;
    static inline Ref<NotificationManager> instance_;
};

} // namespace velmo
