#include "engine/render/Camera.h"

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

#include <cmath>

namespace velmo {

void Camera::CheckFields(const std::string& where) const {
    if (!(orthographicSize > 0)) throw ContentError(where + ": field 'orthographicSize' must be above 0");
    for (auto& l : cullingLayers)
        if (SortingLayers::IndexOf(l) < 0)
            throw ContentError(where + ": field 'cullingLayers': unknown sorting layer '" + l + "'");
}

Camera* Camera::Main() {
    Renderer* r = Renderer::Get();
    if (!r) return nullptr;
    auto cams = r->CamerasInOrder();
    for (Camera* c : cams)
        if (c->gameObject()->tag == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

PixelPerfectCamera* Camera::PixelPerfect() const {
    auto* p = gameObject()->GetComponent<PixelPerfectCamera>();
    return p && p->Enabled() ? p : nullptr;
}

float Camera::OrthographicSize() const {
    if (auto* p = PixelPerfect()) return p->OrthographicSizeFor(PixelWidth(), PixelHeight());
    return orthographicSize > 0 ? orthographicSize : 0.0001f;
}

int Camera::PixelWidth() const {
    Engine* e = Engine::TryGet();
    return e ? e->Frame().Width() : 640;
}

int Camera::PixelHeight() const {
    Engine* e = Engine::TryGet();
    return e ? e->Frame().Height() : 360;
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(PixelHeight()) / (2.0f * OrthographicSize());
}

Vec2 Camera::ViewCenter() const {
    Vec2 c = transform().Position().xy();
    if (auto* p = PixelPerfect(); p && p->pixelSnapping) {
        const float ppu = PixelsPerUnit();
        c = {std::round(c.x * ppu) / ppu, std::round(c.y * ppu) / ppu};
    }
    return c;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 c = ViewCenter();
    const float ppu = PixelsPerUnit();
    return {(world.x - c.x) * ppu + static_cast<float>(PixelWidth()) * 0.5f,
            (world.y - c.y) * ppu + static_cast<float>(PixelHeight()) * 0.5f,
            world.z - transform().Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 c = ViewCenter();
    const float ppu = PixelsPerUnit();
    return {(screen.x - static_cast<float>(PixelWidth()) * 0.5f) / ppu + c.x,
            (screen.y - static_cast<float>(PixelHeight()) * 0.5f) / ppu + c.y,
            transform().Position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 s = WorldToScreenPoint(world);
    return {s.x / static_cast<float>(PixelWidth()), s.y / static_cast<float>(PixelHeight()), s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint({viewport.x * static_cast<float>(PixelWidth()),
                               viewport.y * static_cast<float>(PixelHeight()), viewport.z});
}

RenderView Camera::View() const {
    RenderView v;
    v.camera = this;
    const Vec2 c = ViewCenter();
    v.camX = c.x;
    v.camY = c.y;
    v.pixelsPerUnit = PixelsPerUnit();
    v.width = PixelWidth();
    v.height = PixelHeight();
    auto* p = PixelPerfect();
    v.pixelSnap = p && p->pixelSnapping;
    if (!cullingLayers.empty()) {
        v.layerMask = 0;
        for (auto& l : cullingLayers)
            if (int i = SortingLayers::IndexOf(l); i >= 0) v.layerMask |= 1u << i;
    }
    return v;
}

void Camera::OnEnable() {
    if (Renderer* r = Renderer::Get()) r->Add(this);
}

void Camera::OnDisable() {
    if (Renderer* r = Renderer::Get()) r->Remove(this);
}

} // namespace velmo
