#pragma once
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <memory>

namespace velmo {

// Pointer handling shared by input modules: one PointerEventData per pointer, raycasts, and the rules
// of press, release, move and drag.
//  Press: the pointer may click, the press raycast is kept, the selection is cleared when the pressed
//    object is not the selected one, pointer-down bubbles up from the hit object, the pressed object is
//    that handler (or the click handler), pressing the same object again within 0.3 s of unscaled time
//    counts up the click count, and the drag handler gets the potential-drag event.
//  Release: pointer-up goes to the pressed object; the click only when the pointer is still over the
//    click handler found at the press (sliding off and back on still clicks; off loses it); a drop
//    bubbles up when dragging, then the drag ends. A finger leaving exits what it was over; the mouse
//    re-enters what is under it.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int MOUSE_LEFT_ID = -1;
    static constexpr int MOUSE_RIGHT_ID = -2;
    static constexpr int MOUSE_MIDDLE_ID = -3;
    static constexpr double DOUBLE_CLICK_TIME = 0.3;

    bool IsPointerOverGameObject(int pointerId) override;
    PointerEventData* GetPointer(int pointerId);

protected:
    struct ButtonState {
        PointerEventData* data = nullptr;
        bool pressed = false, released = false;
    };

    PointerEventData& GetPointerData(int id, bool& created);
    void RemovePointerData(int id);
    void ClearPointers() { pointers_.clear(); }
    // Fills the touch's pointer data (position, delta, raycast); pressed/released this frame.
    PointerEventData& GetTouchPointerEventData(const BaseInput::Touch& touch, bool& pressed, bool& released);
    // Left, right and middle from the mouse, sharing position and raycast.
    void GetMousePointerEventData(ButtonState out[3]);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    void ClearSelection();

private:
    struct LastPress {
        Ref<GameObject> object;
        double time = 0;
        int count = 0;
    };
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    // A finger's pointer ends with each lift; what it last pressed stays, so a double tap counts two.
    std::map<int, LastPress> lastPresses_;
};

} // namespace velmo
