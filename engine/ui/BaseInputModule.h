#pragma once
#include "engine/core/Component.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace velmo {

class EventSystem;
class PointerEventData;

// The seam between devices and the UI: a component on the event system's object that turns input into
// UI events. The event system updates every module each frame, activates the first that is supported
// and asks to be active, and lets the active one process. The game derives its own navigation module.
class BaseInputModule : public Component {
public:
    BaseInputModule();
    ~BaseInputModule() override;

    // Whether this module can work on this device at all.
    virtual bool IsModuleSupported() const { return true; }
    // Whether it wants to become the active module this frame.
    virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Every frame on every module, before the choice of the active one.
    virtual void UpdateModule() {}
    // Every frame on the active module: send this frame's events.
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

    // The devices (the default, or what SetInputOverride gave).
    const BaseInput& Input() const { return *(override_ ? override_.get() : default_.get()); }
    void SetInputOverride(std::unique_ptr<BaseInput> input) { override_ = std::move(input); }
    EventSystem* GetEventSystem() const;

    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);

protected:
    // Exit to the objects the pointer left and enter to those it entered, up to their common ancestor.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    AxisEventData& GetAxisEventData(float x, float y, float deadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> raycastResults_;

private:
    std::unique_ptr<BaseInput> default_;
    std::unique_ptr<BaseInput> override_;
    std::unique_ptr<AxisEventData> axisData_;
    std::unique_ptr<BaseEventData> baseData_;
};

} // namespace velmo
