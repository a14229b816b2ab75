#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBlitter.h"

#include <algorithm>

namespace velmo {

Renderer::Renderer(Resources& resources) {
    InsertHook(overlays_, Hook{nextHookId_++, COVER_ORDER, "covers", [this](Camera* camera, FrameBuffer& f) {
                                   if (!camera) DrawCovers(f);
                               }});
    resources.RegisterLoader(".png", [](const std::filesystem::path& file, std::string& error) {
        auto texture = Texture::LoadPng(file, error);
        if (!texture) return std::shared_ptr<Asset>();
        auto s = std::make_shared<Sprite>();
        s->rect = {0, 0, texture->Width(), texture->Height()};
        s->texture = std::move(texture);
        return std::shared_ptr<Asset>(std::move(s));
    });
}

Renderer::~Renderer() = default;

void Renderer::InsertHook(std::vector<Hook>& hooks, Hook hook) {
    auto at = std::upper_bound(hooks.begin(), hooks.end(), hook.order,
                               [](int order, const Hook& h) { return order < h.order; });
    hooks.insert(at, std::move(hook));
}

Renderer* Renderer::Get() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<Renderer>() : nullptr;
}

void Renderer::Add(Drawable* d) {
    if (d->drawIndex_ >= 0) return;
    d->drawIndex_ = static_cast<int32_t>(drawables_.size());
    drawables_.push_back(d);
}

void Renderer::Remove(Drawable* d) {
    int32_t i = d->drawIndex_;
    if (i < 0 || static_cast<size_t>(i) >= drawables_.size() || drawables_[i] != d) return;
    drawables_[i] = drawables_.back();
    drawables_[i]->drawIndex_ = i;
    drawables_.pop_back();
    d->drawIndex_ = -1;
}

void Renderer::Add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void Renderer::Remove(Camera* c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}

void Renderer::Add(ParticleSystem* p) {
    if (std::find(particles_.begin(), particles_.end(), p) == particles_.end()) particles_.push_back(p);
}

void Renderer::Remove(ParticleSystem* p) {
    particles_.erase(std::remove(particles_.begin(), particles_.end(), p), particles_.end());
}

int Renderer::AddOverlayDrawer(OverlayDrawer drawer, int order) {
    int id = nextHookId_++;
    InsertHook(overlays_, Hook{id, order, "", std::move(drawer)});
    return id;
}

void Renderer::RemoveOverlayDrawer(int id) {
    std::erase_if(overlays_, [id](const Hook& h) { return h.id == id; });
}

int Renderer::AddPostPass(std::string name, PostPass pass, int order) {
    int id = nextHookId_++;
    InsertHook(passes_, Hook{id, order, std::move(name), std::move(pass)});
    return id;
}

void Renderer::RemovePostPass(int id) {
    std::erase_if(passes_, [id](const Hook& h) { return h.id == id; });
}

std::vector<std::string> Renderer::PostPassNames() const {
    std::vector<std::string> out;
    for (auto& h : passes_)
        out.push_back(h.name);
    return out;
}

std::vector<Camera*> Renderer::CamerasInOrder() const {
    std::vector<Camera*> out = cameras_;
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->InstanceId() < b->InstanceId();
    });
    return out;
}

void Renderer::SortItems() {
    items_.clear();
    items_.reserve(drawables_.size());
    for (Drawable* d : drawables_) {
        int layer = d->SortingLayerIndex();
        if (layer < 0) continue;
        items_.push_back({layer, d->sortingOrder, d->transform().Position().z, d->InstanceId(), d});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z; // farther first
        return a.seq < b.seq;
    });
    const int cover = SortingLayers::CoverIndex();
    firstCover_ = static_cast<size_t>(
        std::find_if(items_.begin(), items_.end(), [cover](const Item& it) { return it.layer >= cover; }) -
        items_.begin());
}

void Renderer::DrawItems(const Camera& camera, FrameBuffer& frame, size_t first, size_t last) {
    const RenderView view = camera.View();
    // Runs of plain sprites go to the blitter together (drawn in bands of rows); anything else is drawn
    // in its place, after the run before it.
    blits_.clear();
    SpriteBlit blit;
    for (size_t i = first; i < last; ++i) {
        const Item& it = items_[i];
        if (!(view.layerMask & (1u << it.layer))) continue;
        ++lastDrawCount_;
        if (it.drawable->AsBlit(view, blit)) {
            blits_.push_back(blit);
            continue;
        }
        if (!blits_.empty()) SpriteBlitter::BlitAll(frame, blits_);
        blits_.clear();
        it.drawable->Draw(view, frame);
    }
    if (!blits_.empty()) SpriteBlitter::BlitAll(frame, blits_);
    blits_.clear();
}

void Renderer::DrawCovers(FrameBuffer& frame) {
    if (firstCover_ >= items_.size()) return;
    for (Camera* cam : CamerasInOrder())
        if (cam->drawWorld) DrawItems(*cam, frame, firstCover_, items_.size());
}

void Renderer::DrawWorld(const Camera& camera, FrameBuffer& frame) {
    SortItems();
    DrawItems(camera, frame, 0, firstCover_);
}

void Renderer::RunHooks(const std::vector<Hook>& hooks, Camera* camera, FrameBuffer& frame) {
    if (hooks.empty()) return;
    // A hook may add or remove hooks; run the list as it stood.
    std::vector<Hook> copy = hooks;
    for (auto& h : copy)
        h.fn(camera, frame);
}

void Renderer::Render(FrameTarget& target) {
    FrameBuffer& frame = FrameBuffer::Of(target);
    {
        // Simulation may deactivate nothing, but copy anyway: a system's list must not change under us.
        std::vector<ParticleSystem*> systems = particles_;
        for (ParticleSystem* p : systems)
            p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    lastDrawCount_ = 0;
    SortItems();
    for (Camera* cam : CamerasInOrder()) {
        if (cam->clearFlags == CameraClearFlags::SolidColor)
            frame.Clear(SpriteBlitter::Premultiply(cam->backgroundColor.WithAlpha(1)));
        if (cam->drawWorld) DrawItems(*cam, frame, 0, firstCover_);
        RunHooks(overlays_, cam, frame);
        RunHooks(passes_, cam, frame);
    }
    RunHooks(overlays_, nullptr, frame);
    RunHooks(passes_, nullptr, frame);
}

} // namespace velmo
