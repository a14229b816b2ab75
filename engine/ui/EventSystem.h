#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace velmo {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

// The UI's current selection and the input module that feeds it. Each frame, in the input phase (before
// any Update), the UI service lets the current event system update its input modules (components on its
// object deriving BaseInputModule), switch to the first one that is supported and wants to be active, and
// let it process: pointer events from mouse and touch, then navigation (move, submit, cancel) to the
// selected object. An event system without any module gets the plain StandaloneInputModule.
// The first enabled event system is the current one.
class EventSystem : public Component {
public:
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    // Frame pixels a pointer moves before a press becomes a drag.
    int pixelDragThreshold = 5;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("firstSelectedGameObject", firstSelectedGameObject);
        v("sendNavigationEvents", sendNavigationEvents);
        v("pixelDragThreshold", pixelDragThreshold);
    }

    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new; ignored while a selection is changing.
    void SetSelectedGameObject(GameObject* go, BaseEventData* data = nullptr);
    bool AlreadySelecting() const { return selecting_; }
    BaseInputModule* CurrentInputModule() const { return current_.Get(); }
    // Graphics under the pointer, top-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out);
    bool IsPointerOverGameObject(int pointerId = -1);

    // One frame of input; called by the UI service.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeModule(BaseInputModule* module);
    Ref<GameObject> selected_;
    Ref<BaseInputModule> current_;
    bool selecting_ = false;
};

} // namespace velmo
