#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasAffine.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <vector>

namespace velmo {

class Camera;
class Canvas;
class EventSystem;
class FrameBuffer;
class Graphic;
class LayoutGroup;
class Platform;
class Resources;
class Selectable;
struct RenderView;

// The UI service. Per frame: after the input modules of the platform have read the devices (input
// phase) it rebuilds dirty layouts and lets the current event system deliver pointer and navigation
// events, so game code in Update sees this frame's clicks; in the render phase it rebuilds layouts again
// and draws the canvases from the renderer's overlay hook (see Canvas for which canvas draws when).
// It also loads fonts (".ttf", ".otf" resources) and keeps the lists of canvases, event systems,
// selectables and layout groups that are enabled.
class UiSystem : public EngineModule {
public:
    // One graphic as a canvas draws it.
    struct DrawItem {
        Graphic* graphic = nullptr;
        CanvasAffine toFrame;
        UiRect clip;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool visible = true; // false: the hidden graphic of a mask
    };

    UiSystem(Resources& resources, Platform* platform);
    ~UiSystem() override;
    const char* Name() const override { return "UiSystem"; }
    void UpdateInput() override;
    void Render(FrameTarget& target) override;

    static UiSystem* Get();
    Platform* GetPlatform() const { return platform_; }

    // Every graphic under the pointer (screen points: frame pixels from the bottom-left, y up), top-most
    // first, over all canvases.
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out);
    // Rebuilds dirty layouts and places every rectangle now (a popup sized to new text in this frame).
    void ForceUpdateCanvases();
    // The graphics of one canvas in drawing order; world canvases need the view they are seen through.
    void Collect(Canvas& canvas, const RenderView* view, std::vector<DrawItem>& out);
    // Canvases drawn when `camera` runs its overlay hook (null: after every camera), in drawing order.
    std::vector<Canvas*> CanvasesFor(const Camera* camera) const;
    void DrawCanvases(const Camera* camera, FrameBuffer& frame);

    // Registration by the components as they are enabled and disabled.
    void Add(Canvas* c);
    void Remove(Canvas* c);
    void Add(EventSystem* e);
    void Remove(EventSystem* e);
    void Add(Selectable* s);
    void Remove(Selectable* s);
    void Add(LayoutGroup* g);
    void Remove(LayoutGroup* g);
    const std::vector<Selectable*>& Selectables() const { return selectables_; }
    EventSystem* CurrentEventSystem() const;
    uint64_t NextSeq() { return ++seq_; }

    // Input the platform gives only as events: the mouse wheel since the last frame and window focus.
    Vec2 ScrollDelta() const { return scrollDelta_; }
    bool HasFocus() const { return focused_; }
    bool MouseSeen() const { return mouseSeen_; }

private:
    void CollectFrom(GameObject& go, const Canvas& canvas, const RenderView* view, float alpha, UiRect clip,
                     bool blocks, std::vector<DrawItem>& out);
    void RefreshLayouts();

    Platform* platform_;
    int overlayId_ = 0;
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Selectable*> selectables_;
    std::vector<LayoutGroup*> layoutGroups_;
    std::vector<DrawItem> scratch_;
    uint64_t seq_ = 0;
    Vec2 scrollAccum_, scrollDelta_;
    bool focused_ = true;
    bool mouseSeen_ = false;
};

} // namespace velmo
