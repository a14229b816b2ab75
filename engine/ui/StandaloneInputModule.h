#pragma once
#include "engine/ui/PointerInputModule.h"

#include <string>

namespace velmo {

// The plain input module: touches (each finger its own pointer) or, without touches, the mouse's three
// buttons and wheel; then navigation to the selected object: a move from the "Horizontal"/"Vertical"
// axes (a held direction repeats after `repeatDelay`, then `inputActionsPerSecond` times a second; a new
// direction moves at once when 1 / inputActionsPerSecond has passed), submit and cancel from the named
// buttons. Nothing happens while the window has no focus. The game's navigation module derives from it
// and replaces GetRawMoveVector (and the activation rule).
class StandaloneInputModule : public PointerInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    template <class V> void Fields(V& v) {
        PointerInputModule::Fields(v);
        v("horizontalAxis", horizontalAxis);
        v("verticalAxis", verticalAxis);
        v("submitButton", submitButton);
        v("cancelButton", cancelButton);
        v("inputActionsPerSecond", inputActionsPerSecond);
        v("repeatDelay", repeatDelay);
        v("forceModuleActive", forceModuleActive);
    }

    bool IsModuleSupported() const override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;
    void Process() override;

protected:
    // The navigation vector this frame, each component -1, 0 or 1.
    virtual Vec2 GetRawMoveVector();
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    // True when there were touches (the mouse is then left alone, as phones report taps as both).
    bool ProcessTouchEvents();
    void ProcessMouseEvent();

    double prevActionTime_ = -1e9;
    Vec2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;
    Vec2 lastMousePosition_;
    Vec2 mousePosition_;
};

} // namespace velmo
