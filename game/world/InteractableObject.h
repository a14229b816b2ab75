#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/InputKeyType.h"
#include "game/world/InteractionBalloon.h"

#include <string>

namespace velmo {

// Something in a room the player can examine, use, talk to or pass through: a trigger that notices the
// player, registers with the player's CharacterInteract each frame while the player is inside, and either
// fires on contact (Collission) or shows the hint balloon and waits for its key (Key). Subclasses say what
// firing does. The collider on its object is made a trigger when it wakes.
class InteractableObject : public Component {
public:
    enum class InteractionTriggerType { Collission = 0, Key = 1 };
    // Facing filter: Left answers only while the player faces right, Right only while it faces left.
    enum class InputDirection { Both = 0, Left = 1, Right = 2 };

    InputKeyType inputKeyType = InputKeyType::Interact;
    InteractionBalloon::Icon icon = InteractionBalloon::Icon::signInteract;
    std::string mirelMessage;
    bool canBeFlipped = false;
    Ref<SpriteRenderer> spriteRenderer;
    bool haveInteractPosition = false;
    Vec2 interactPosition{0, 0};
    bool interactPositionIsRelative = true;
    bool interactPositionIsRelativeToDirection = true;
    Vec2 signPosition{0, 0.7f};
    bool signPositionIsRelativeToDirection = true;
    bool getSignPositionFromDialogPosition = true;
    int priority = 0;
    bool triggerOnOverlap = false;
    InputDirection receiveInputFromDirection = InputDirection::Both;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("inputKeyType", inputKeyType);
        v("icon", icon);
        v("mirelMessage", mirelMessage);
        v("canBeFlipped", canBeFlipped);
        v("spriteRenderer", spriteRenderer);
        v("haveInteractPosition", haveInteractPosition);
        v("interactPosition", interactPosition);
        v("interactPositionIsRelative", interactPositionIsRelative);
        v("interactPositionIsRelativeToDirection", interactPositionIsRelativeToDirection);
        v("signPosition", signPosition);
        v("signPositionIsRelativeToDirection", signPositionIsRelativeToDirection);
        v("getSignPositionFromDialogPosition", getSignPositionFromDialogPosition);
        v("active", active_);
        v("priority", priority);
        v("triggerOnOverlap", triggerOnOverlap);
        v("receiveInputFromDirection", receiveInputFromDirection);
    }

    const std::string& MirelMessage() const { return mirelMessage; }
    bool Active() const { return active_; }
    // Switching off also makes it forget the player at once.
    void SetActive(bool active);
    bool IsCollideWithPlayer() const { return isCollideWithPlayer_; }
    int Priority() const { return priority; }
    bool TriggerOnOverlap() const { return triggerOnOverlap; }
    void SetTriggerOnOverlap(bool v) { triggerOnOverlap = v; }

    // Where the player stands to interact (world x, y).
    Vec2 GetInteractPosition() const;
    // Where the balloon stands: world position, or the offset from the object.
    Vec3 GetSignPosition(bool worldPos);
    // Handles the object when CharacterInteract chose it (or it triggers on overlap).
    void UpdateCollideWithPlayer();
    // Scene content.
    void ClearInteract() { isCollideWithPlayer_ = false; }
    void SetCanBeFlipped(bool v) { canBeFlipped = v; }
    void SetHaveInteractPosition(bool v) { haveInteractPosition = v; }

    // How it fires: on contact (every frame the player is ready) or on its key.
    virtual InteractionTriggerType TriggerType() const { return InteractionTriggerType::Collission; }
    // False for objects that only show the balloon.
    virtual bool NeedToCheckKey() const { return true; }
    // Physics contact with another collider (each step while touching, and when it ends).
    virtual void OnContactStay(Collider& other);
    virtual bool CheckIfCouldInteract(Collider& other);
    virtual void OnContactExit(Collider& other);
    // Switched off (component disabled or Active set false).
    virtual void OnDeactivated();
    // What firing does; the base does nothing.
    virtual void Interact() {}
    // Fires when its key went down this frame.
    virtual void CheckKeyInteract();
    // Shows the balloon for a chosen key-type object.
    virtual void ShowIcon();

    void OnTriggerEnter(Collider& other) override { OnContactStay(other); }
    void OnTriggerStay(Collider& other) override { OnContactStay(other); }
    void OnTriggerExit(Collider& other) override { OnContactExit(other); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    bool IsMirrored() const;

    bool active_ = true;
    bool isCollideWithPlayer_ = false;
};

template <> struct EnumInfo<InteractableObject::InteractionTriggerType> {
    using T = InteractableObject::InteractionTriggerType;
    static constexpr std::pair<T, const char*> values[] = {{T::Collission, "Collission"}, {T::Key, "Key"}};
};

template <> struct EnumInfo<InteractableObject::InputDirection> {
    using D = InteractableObject::InputDirection;
    static constexpr std::pair<D, const char*> values[] = {
        {D::Both, "Both"}, {D::Left, "Left"}, {D::Right, "Right"}};
};

} // namespace velmo
