#include "engine/ui/Canvas.h"

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <numbers>

namespace velmo {

namespace {

Vec2 ApplyLocal(const Transform& t, Vec2 p) {
    const float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float x = p.x * t.localScale.x, y = p.y * t.localScale.y;
    return {t.localPosition.x + c * x - s * y, t.localPosition.y + s * x + c * y};
}

// Up the chain from `go` to `root` (exclusive): the point in the root's local units.
Vec2 ToRootSpace(const GameObject& go, const GameObject* root, Vec2 p) {
    for (const GameObject* g = &go; g && g != root; g = g->Parent())
        p = ApplyLocal(g->transform, p);
    return p;
}

Vec2 FrameSize() {
    Engine* e = Engine::TryGet();
    if (!e) return {640, 360};
    return {static_cast<float>(e->Frame().Width()), static_cast<float>(e->Frame().Height())};
}

} // namespace

void Canvas::CheckFields(const std::string& where) const {
    if (!(scaleFactor > 0)) throw ContentError(where + ": field 'scaleFactor' must be above 0");
    if (referenceResolution.x < 0 || referenceResolution.y < 0)
        throw ContentError(where + ": field 'referenceResolution' must not be negative");
    if (!(referencePixelsPerUnit > 0))
        throw ContentError(where + ": field 'referencePixelsPerUnit' must be above 0");
}

void Canvas::Awake() {
    RectTransform::Of(*gameObject());
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Get()) {
        enableSeq_ = ui->NextSeq();
        ui->Add(this);
    }
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Remove(this);
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* g = gameObject()->Parent(); g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->Parent(); g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

bool Canvas::IsScreenSpaceRoot() const {
    return renderMode != CanvasRenderMode::WorldSpace && IsRootCanvas();
}

CanvasRenderMode Canvas::EffectiveMode() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera && !worldCamera.Get())
        return CanvasRenderMode::ScreenSpaceOverlay;
    return renderMode;
}

Camera* Canvas::EventCamera() const {
    if (Camera* c = worldCamera.Get(); c && c->IsActiveAndEnabled()) return c;
    return renderMode == CanvasRenderMode::WorldSpace ? Camera::Main() : nullptr;
}

float Canvas::ScaleFactor() const {
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        const Vec2 f = FrameSize();
        const float lw = std::log2(f.x / referenceResolution.x), lh = std::log2(f.y / referenceResolution.y);
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        return std::exp2(lw + (lh - lw) * m);
    }
    return scaleFactor > 0 ? scaleFactor : 1.0f;
}

Vec2 Canvas::ScreenSize() const {
    return FrameSize() / ScaleFactor();
}

CanvasAffine Canvas::LocalToFrame(const GameObject& go, const RenderView* view) const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        if (!view) return CanvasAffine{0, 0, 0, 0, 0, 0};
        const Transform& t = go.transform;
        return CanvasAffine::FromPoints(view->WorldToFrame(t.TransformPoint({0, 0})),
                                        view->WorldToFrame(t.TransformPoint({1, 0})),
                                        view->WorldToFrame(t.TransformPoint({0, 1})));
    }
    const GameObject* root = gameObject();
    const UiRect rr = RectTransform::Of(*const_cast<GameObject*>(root)).Rect();
    const float s = ScaleFactor();
    const float h = FrameSize().y;
    auto toFrame = [&](Vec2 p) {
        const Vec2 c = &go == root ? p : ToRootSpace(go, root, p);
        return Vec2{(c.x - rr.x) * s, h - (c.y - rr.y) * s};
    };
    return CanvasAffine::FromPoints(toFrame({0, 0}), toFrame({1, 0}), toFrame({0, 1}));
}

bool Canvas::ScreenToLocal(const GameObject& go, Vec2 screen, Vec2& local) {
    Canvas* canvas = nullptr;
    for (const GameObject* g = &go; g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->Enabled()) canvas = c;
    if (!canvas) return false;
    RenderView view;
    const RenderView* vp = nullptr;
    if (canvas->EffectiveMode() != CanvasRenderMode::ScreenSpaceOverlay) {
        Camera* cam = canvas->EventCamera();
        if (!cam) return false;
        view = cam->View();
        vp = &view;
    }
    const CanvasAffine m = canvas->LocalToFrame(go, vp);
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().Apply({screen.x, FrameSize().y - screen.y});
    return true;
}

} // namespace velmo
