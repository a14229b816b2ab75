#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

#include <memory>
#include <string>

namespace velmo {

class FrameBuffer;
struct RenderView;
struct SpriteBlit;

// Base of everything the world pass draws (sprites, particle systems). Drawn back to front by sorting
// layer, then sorting order, then z (larger z is farther), then creation order.
class Drawable : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("sortingLayer", sortingLayer);
        if constexpr (requires { v.Where(); }) SortingLayers::Check(sortingLayer, v.Where());
        v("sortingOrder", sortingOrder);
        v("material", material_);
    }

    // -1 for a name that is not a layer (set from code); such a renderer is not drawn.
    int SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }

    // The material as content or SetMaterial gave it (may be null, shared with other renderers).
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy, made on first use, so changing its parameters leaves other users alone.
    Material& GetMaterial();

    // Draws into the frame through one camera's view; called by the renderer in sorted order.
    virtual void Draw(const RenderView& view, FrameBuffer& frame) = 0;
    // A drawable that is one sprite blit and nothing else says which, so the renderer can draw a run of
    // them together in bands of rows; false: the renderer calls Draw.
    virtual bool AsBlit(const RenderView&, SpriteBlit&) const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    int32_t drawIndex_ = -1;
};

} // namespace velmo
