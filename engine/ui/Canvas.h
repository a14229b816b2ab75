#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasAffine.h"

namespace velmo {

class Camera;
struct RenderView;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <> struct EnumInfo<CanvasRenderMode> {
    static constexpr std::pair<CanvasRenderMode, const char*> values[] = {
        {CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {CanvasRenderMode::WorldSpace, "WorldSpace"}};
};

// The root of a UI tree. Where it is drawn:
//  - ScreenSpaceOverlay: over the whole frame after every camera (and its post passes) has drawn;
//  - ScreenSpaceCamera: with `worldCamera`, right after that camera's world pass and before its post
//    passes (without a camera it behaves as an overlay);
//  - WorldSpace: placed in the world by its transform (one canvas unit = one world unit before scale),
//    drawn by `worldCamera`, or when unset by every camera that draws the world, after that camera's
//    world pass: world canvases lie over the sprites rather than being sorted among them.
// Canvases of one kind draw in `sortingOrder`, then in the order they were enabled; inside a canvas the
// hierarchy order draws (later siblings on top). A canvas under another canvas is part of it.
// Screen canvases are the frame's size divided by the scale factor: `scaleFactor`, or, when
// `referenceResolution` is set, the frame's ratio to it (width and height mixed by `matchWidthOrHeight`).
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    float scaleFactor = 1;
    Vec2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0;
    // Sprite pixels per canvas unit are referencePixelsPerUnit / the sprite's pixelsPerUnit.
    float referencePixelsPerUnit = 100;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("sortingOrder", sortingOrder);
        v("scaleFactor", scaleFactor);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("referencePixelsPerUnit", referencePixelsPerUnit);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    bool IsScreenSpaceRoot() const;
    // The mode the root canvas draws in (a camera canvas without a camera counts as an overlay).
    CanvasRenderMode EffectiveMode() const;
    // The camera that draws and hit-tests a camera or world canvas: worldCamera, else the main camera.
    Camera* EventCamera() const;
    // Frame pixels per canvas unit of a screen canvas.
    float ScaleFactor() const;
    // Size of a screen canvas in canvas units.
    Vec2 ScreenSize() const;
    // From `go`'s local units to frame pixels; world canvases need the drawing camera's view.
    CanvasAffine LocalToFrame(const GameObject& go, const RenderView* view) const;
    // A screen point (frame pixels, y up) in `go`'s local units, through go's canvas and its camera;
    // false when go is on no canvas or its camera is missing.
    static bool ScreenToLocal(const GameObject& go, Vec2 screen, Vec2& local);
    // Order of enabling, to keep equal sorting orders stable.
    uint64_t EnableSeq() const { return enableSeq_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckFields(const std::string& where) const;
    uint64_t enableSeq_ = 0;
};

} // namespace velmo
