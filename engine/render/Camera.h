#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Vec3.h"
#include "engine/render/RenderView.h"

#include <string>
#include <vector>

namespace velmo {

enum class CameraClearFlags { SolidColor, Nothing };
template <> struct EnumInfo<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, const char*> values[] = {
        {CameraClearFlags::SolidColor, "SolidColor"}, {CameraClearFlags::Nothing, "Nothing"}};
};

class PixelPerfectCamera;

// An orthographic 2D camera looking at its object's x and y. It fills the whole frame; cameras draw in
// order of `depth` (then creation). The world pass draws the sorting layers in `cullingLayers` (all when
// empty); a camera with `drawWorld` false only draws what is attached to it later (canvases: the UI
// camera). Screen points are frame pixels from the bottom-left corner, y up; viewport points are 0..1.
class Camera : public Component {
public:
    // Half the view height in world units (a pixel-perfect component on the object overrides it).
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;
    bool drawWorld = true;
    std::vector<std::string> cullingLayers;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
        v("clearFlags", clearFlags);
        v("depth", depth);
        v("drawWorld", drawWorld);
        v("cullingLayers", cullingLayers);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    // The enabled camera on an object tagged "MainCamera", else the first in drawing order; null if none.
    static Camera* Main();

    // The size in effect: the pixel-perfect component's while it is enabled, else orthographicSize.
    float OrthographicSize() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
    // Frame pixels per world unit.
    float PixelsPerUnit() const;
    // The view centre as drawn (snapped to the pixel grid by a pixel-perfect component).
    Vec2 ViewCenter() const;
    PixelPerfectCamera* PixelPerfect() const;

    // Screen and viewport points carry z as the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    RenderView View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    void CheckFields(const std::string& where) const;
    int32_t cameraIndex_ = -1;
};

} // namespace velmo
