#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

namespace velmo {

namespace {

template <class T> void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T> void RemoveFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

UiRect FrameBounds(const CanvasAffine& m, const UiRect& r) {
    const Vec2 c[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.y}), m.Apply({r.x, r.YMax()}),
                       m.Apply(r.Max())};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return UiRect::FromMinMax(lo, hi);
}

} // namespace

UiSystem::UiSystem(Resources& resources, Platform* platform) : platform_(platform) {
    auto fontLoader = [](const std::filesystem::path& file, std::string& error) {
        return std::static_pointer_cast<Asset>(Font::LoadFile(file, error));
    };
    resources.RegisterLoader(".ttf", fontLoader);
    resources.RegisterLoader(".otf", fontLoader);
    if (platform_)
        platform_->AddEventListener([this](const SDL_Event& e) {
            switch (e.type) {
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                scrollAccum_ += Vec2{e.wheel.preciseX, e.wheel.preciseY};
                mouseSeen_ = true;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) mouseSeen_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID) mouseSeen_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
                break;
            default:
                break;
            }
        });
}

// The modules go down together with the engine (which is then no longer safe to ask for its modules),
// so the renderer's hook is left to die with the renderer.
UiSystem::~UiSystem() {
    LayoutRebuilder::Clear();
}

UiSystem* UiSystem::Get() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<UiSystem>() : nullptr;
}

void UiSystem::Add(Canvas* c) {
    AddOnce(canvases_, c);
}
void UiSystem::Remove(Canvas* c) {
    RemoveFrom(canvases_, c);
}
void UiSystem::Add(EventSystem* e) {
    AddOnce(eventSystems_, e);
}
void UiSystem::Remove(EventSystem* e) {
    RemoveFrom(eventSystems_, e);
}
void UiSystem::Add(Selectable* s) {
    AddOnce(selectables_, s);
}
void UiSystem::Remove(Selectable* s) {
    RemoveFrom(selectables_, s);
}
void UiSystem::Add(LayoutGroup* g) {
    AddOnce(layoutGroups_, g);
}
void UiSystem::Remove(LayoutGroup* g) {
    RemoveFrom(layoutGroups_, g);
}

EventSystem* UiSystem::CurrentEventSystem() const {
    for (EventSystem* e : eventSystems_)
        if (e->IsActiveAndEnabled()) return e;
    return nullptr;
}

void UiSystem::RefreshLayouts() {
    std::vector<LayoutGroup*> groups = layoutGroups_;
    for (LayoutGroup* g : groups)
        g->CheckForChanges();
    LayoutRebuilder::RebuildDirty();
}

void UiSystem::ForceUpdateCanvases() {
    RefreshLayouts();
    for (Canvas* c : canvases_) {
        std::vector<RectTransform*> rects;
        c->gameObject()->GetComponentsInChildren<RectTransform>(rects);
        for (RectTransform* rt : rects)
            rt->Place();
    }
}

void UiSystem::UpdateInput() {
    scrollDelta_ = scrollAccum_;
    scrollAccum_ = {};
    RefreshLayouts();
    if (EventSystem* es = CurrentEventSystem()) es->Process();
}

void UiSystem::Render(FrameTarget& target) {
    RefreshLayouts();
    Renderer* renderer = Renderer::Get();
    if (!renderer) {
        DrawCanvases(nullptr, FrameBuffer::Of(target));
        return;
    }
    if (!overlayId_)
        overlayId_ = renderer->AddOverlayDrawer(
            [this](Camera* camera, FrameBuffer& f) { DrawCanvases(camera, f); }, Renderer::CANVAS_ORDER);
}

std::vector<Canvas*> UiSystem::CanvasesFor(const Camera* camera) const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_) {
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        const CanvasRenderMode mode = c->EffectiveMode();
        if (!camera) {
            if (mode == CanvasRenderMode::ScreenSpaceOverlay) out.push_back(c);
            continue;
        }
        if (mode == CanvasRenderMode::ScreenSpaceCamera && c->worldCamera.Get() == camera) out.push_back(c);
        if (mode == CanvasRenderMode::WorldSpace) {
            Camera* own = c->worldCamera.Get();
            if (own ? own == camera : camera->drawWorld) out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableSeq() < b->EnableSeq();
    });
    return out;
}

void UiSystem::Collect(Canvas& canvas, const RenderView* view, std::vector<DrawItem>& out) {
    out.clear();
    const Vec2 fs = canvas.ScreenSize() * canvas.ScaleFactor();
    CollectFrom(*canvas.gameObject(), canvas, view, 1.0f, UiRect{0, 0, fs.x, fs.y}, true, out);
}

void UiSystem::CollectFrom(GameObject& go, const Canvas& canvas, const RenderView* view, float alpha,
                           UiRect clip, bool blocks, std::vector<DrawItem>& out) {
    if (!go.ActiveInHierarchy()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (rt) rt->Place();
    const Mask* mask = nullptr;
    bool hasGraphic = false;
    for (auto& c : go.Components()) {
        Component* comp = c.get();
        if (!comp->IsActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            const float a = std::clamp(g->alpha, 0.0f, 1.0f);
            alpha = g->ignoreParentGroups ? a : alpha * a;
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        } else if (auto* m = dynamic_cast<Mask*>(comp)) {
            mask = m;
        } else if (dynamic_cast<Graphic*>(comp)) {
            hasGraphic = true;
        }
    }
    if (hasGraphic || mask) {
        const CanvasAffine toFrame = canvas.LocalToFrame(go, view);
        for (auto& c : go.Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled())
                out.push_back({g, toFrame, clip, alpha, blocks, !(mask && !mask->showMaskGraphic)});
        if (mask && rt) clip = clip.Intersect(FrameBounds(toFrame, rt->Rect()));
    }
    for (int i = 0; i < go.ChildCount(); ++i)
        CollectFrom(*go.Child(i), canvas, view, alpha, clip, blocks, out);
}

void UiSystem::DrawCanvases(const Camera* camera, FrameBuffer& frame) {
    for (Canvas* c : CanvasesFor(camera)) {
        RenderView view;
        if (camera) view = camera->View();
        Collect(*c, camera ? &view : nullptr, scratch_);
        for (const DrawItem& it : scratch_) {
            if (!it.visible || it.alpha <= 0) continue;
            UiDrawContext ctx{frame, it.toFrame, it.clip, it.alpha, c};
            it.graphic->Draw(ctx);
        }
    }
}

void UiSystem::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    Engine* e = Engine::TryGet();
    if (!e) return;
    const Vec2 fp{screenPoint.x, static_cast<float>(e->Frame().Height()) - screenPoint.y};
    // Top-most first: the overlays (drawn last), then each camera's canvases from the last camera drawn.
    std::vector<std::pair<Canvas*, Camera*>> order;
    {
        auto overlays = CanvasesFor(nullptr);
        for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
            order.emplace_back(*it, nullptr);
    }
    if (Renderer* r = Renderer::Get()) {
        auto cams = r->CamerasInOrder();
        for (auto cit = cams.rbegin(); cit != cams.rend(); ++cit) {
            auto list = CanvasesFor(*cit);
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if ((*it)->renderMode != CanvasRenderMode::WorldSpace || (*it)->EventCamera() == *cit)
                    order.emplace_back(*it, *cit);
        }
    }
    std::vector<DrawItem> items;
    for (auto& [canvas, camera] : order) {
        RenderView view;
        if (camera) view = camera->View();
        Collect(*canvas, camera ? &view : nullptr, items);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Graphic* g = it->graphic;
            if (!g->raycastTarget || !it->blocksRaycasts || !it->clip.Contains(fp)) continue;
            const Vec2 local = it->toFrame.Inverse().Apply(fp);
            if (!g->Raycast(local)) continue;
            RaycastResult r;
            r.gameObject = Ref<GameObject>(g->gameObject());
            r.graphic = Ref<Graphic>(g);
            r.canvas = Ref<Canvas>(canvas);
            r.localPosition = local;
            r.screenPosition = screenPoint;
            const Vec2 w = g->transform().TransformPoint(local);
            r.worldPosition = {w.x, w.y, g->transform().Position().z};
            r.index = static_cast<int>(out.size());
            out.push_back(std::move(r));
        }
    }
}

} // namespace velmo
