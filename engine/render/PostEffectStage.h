#pragma once
#include "engine/core/EngineModule.h"

#include <memory>
#include <vector>

namespace velmo {

class Camera;
class FrameBuffer;
class Material;
class Renderer;

// The post-effect stage: effects computed on a camera's finished image (its world and the canvases it
// draws), before the next camera draws over it; effects of no camera run on the whole frame at the very
// end. Each effect is a material whose shader names one of the FrameShaders, with its parameters by name.
// It is one post pass of the renderer ("post-effects", there while any effect is), so it never reaches
// into how the frame was drawn.
class PostEffectStage : public EngineModule {
public:
    static constexpr const char* PASS_NAME = "post-effects";

    explicit PostEffectStage(Renderer& renderer);
    ~PostEffectStage() override;
    const char* Name() const override { return "PostEffectStage"; }

    // The running engine's stage, or null.
    static PostEffectStage* Get();

    // Lower order first; equal orders in the order added. The material is read at every frame, so its
    // parameters may change freely. Ids stay valid until removed.
    int Add(const Camera* camera, std::shared_ptr<const Material> material, int order = 0);
    void Remove(int id);
    // How many effects would run for this camera (null: the whole frame).
    int CountFor(const Camera* camera) const;
    // The effects of this camera on the frame, as the renderer runs them.
    void Apply(const Camera* camera, FrameBuffer& frame) const;

private:
    struct Entry {
        int id;
        int order;
        const Camera* camera;
        std::shared_ptr<const Material> material;
    };
    void UpdatePass();

    Renderer* renderer_;
    std::shared_ptr<PostEffectStage*> self_;
    int pass_ = 0;
    int nextId_ = 1;
    std::vector<Entry> entries_;
};

} // namespace velmo
