#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/InteractionOptionType.h"
#include "game/world/InteractableObject.h"
#include "game/world/InteractionOption.h"
#include "game/world/InteractionOptionUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

// The option wheel that opens over the player when an interactable offers several ways to use it. Left and
// Right (or a tap on a slot) turn it, Confirm (or a tap on the selected slot) chooses, Cancel (or the close
// button) closes it. The choice becomes the message of the object + "_" + the option's name. While it is
// open the game is paused and scaled time stands still. Talking to an NPC or diving into it stops its
// patrol; the story lets it walk on. One for the whole game, made on first use from the resource
// "InteractionMenu" and kept across scenes.
class InteractionMenu : public Component {
public:
    static constexpr const char* RESOURCE_PATH = "InteractionMenu";
    static constexpr const char* MIRELMESSAGE_CANT_DO_INTERACTION = "CantDoInteraction";
    static constexpr const char* MIRELMESSAGE_NO_ITEM_INTERACTION = "NoItemInteraction";
    static constexpr const char* OPEN_SOUND = "event:/SFX/Generic/SFX_Interact_OpenMenu";
    static constexpr const char* SCROLL_SOUND = "event:/SFX/Generic/SFX_Interact_Scroll";
    static constexpr const char* CANCEL_SOUND = "event:/SFX/Generic/SFX_Interact_Cancel";
    static constexpr const char* SELECT_SOUND = "event:/SFX/Generic/SFX_Interact_Select";
    // The selection is always drawn in this slot.
    static constexpr int SELECTED_SLOT = 2;
    static constexpr float SLIDE_SECONDS = 0.2f;

    std::vector<Ref<InteractionOptionUI>> optionUIArr;
    Ref<GameObject> labelContainer;
    Ref<TextLabel> label;
    // Shown while Cancel may close the wheel: a tap on it cancels, for players without keys.
    Ref<Image> cancelButton;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("optionUIArr", optionUIArr);
        v("labelContainer", labelContainer);
        v("label", label);
        v("cancelButton", cancelButton);
    }

    // The wheel, made from its resource on first use; null (logged once) without the resource.
    static InteractionMenu* Instance();
    // The wheel when one was made, without making one.
    static InteractionMenu* Existing();

    bool IsOpen() const;
    void Open(InteractableObject& obj, const std::vector<InteractionOptionType>& options, bool enableCancel);
    void Close();
    void Cancel();
    void SetPosition(float x, float y, float z);
    int CurrentIndex() const { return currentIndex_; }
    // The selected entry; null while the list is empty.
    const InteractionOption* CurrentInteraction() const;
    const std::vector<InteractionOption>& OptionList() const { return optionList_; }
    const std::string& LastInteractionName() const { return lastInteractionName_; }
    bool CancelEnabled() const { return enableCancel_; }
    InteractableObject* Target() const { return targetInteractableObject_.Get(); }
    void ResetIndex() { currentIndex_ = 0; }
    void Init();
    void UpdateIcons();
    // index mod the number of options, always 0 to n - 1.
    int GetNeutralizedIndex(int index) const;
    void UpdateLastInteractionName();

    void TurnLeft();
    void TurnRight();
    // Chooses the selected entry (an empty one cancels); the choice acts one frame later.
    void Confirm();
    // A tap on a slot: the selected one confirms, another turns the wheel to it.
    void OnSlotTapped(int slot);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildOptionList(const std::vector<InteractionOptionType>& options);
    void AddOption(InteractionOptionType type, const std::string& name, const std::string& iconPath);
    void Choose(const InteractionOption& option, Ref<InteractableObject> target);
    void PlaySound(const char* path);

    std::vector<InteractionOption> optionList_;
    int currentIndex_ = 0;
    std::string lastInteractionName_;
    bool enableCancel_ = true;
    Ref<InteractableObject> targetInteractableObject_;
    bool startsCaptured_ = false;
    bool choosing_ = false;
    bool cancelBound_ = false;
    int64_t openedFrame_ = -1;
    float secondaryBeforeOpen_ = 1;

    static inline Ref<InteractionMenu> instance_;
};

} // namespace velmo
