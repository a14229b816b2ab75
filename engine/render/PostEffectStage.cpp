#include "engine/render/PostEffectStage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <set>
#include <string>

namespace velmo {

PostEffectStage::PostEffectStage(Renderer& renderer)
    : renderer_(&renderer), self_(std::make_shared<PostEffectStage*>(this)) {}

PostEffectStage::~PostEffectStage() {
    // The engine tears its modules down in no promised order: the pass only holds the stage through a
    // slot cleared here, and the renderer is not touched.
    *self_ = nullptr;
}

void PostEffectStage::UpdatePass() {
    if (!entries_.empty() && !pass_) {
        // Late among the passes: an effect sees everything else the camera drew.
        pass_ = renderer_->AddPostPass(
            PASS_NAME,
            [slot = self_](Camera* camera, FrameBuffer& frame) {
                if (*slot) (*slot)->Apply(camera, frame);
            },
            1000);
    } else if (entries_.empty() && pass_) {
        renderer_->RemovePostPass(pass_);
        pass_ = 0;
    }
}

PostEffectStage* PostEffectStage::Get() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<PostEffectStage>() : nullptr;
}

int PostEffectStage::Add(const Camera* camera, std::shared_ptr<const Material> material, int order) {
    const int id = nextId_++;
    Entry e{id, order, camera, std::move(material)};
    auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                               [](int o, const Entry& x) { return o < x.order; });
    entries_.insert(at, std::move(e));
    UpdatePass();
    return id;
}

void PostEffectStage::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    UpdatePass();
}

int PostEffectStage::CountFor(const Camera* camera) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [camera](const Entry& e) { return e.camera == camera; }));
}

void PostEffectStage::Apply(const Camera* camera, FrameBuffer& frame) const {
    for (const Entry& e : entries_) {
        if (e.camera != camera || !e.material) continue;
        if (!FrameShaders::Apply(*e.material, frame)) {
            // Named once per shader: a typo in content must not flood the log every frame.
            static thread_local std::set<std::string> told;
            if (told.insert(e.material->shader).second)
                Log::Error("Post-effect: unknown shader '{}' (material '{}') is skipped", e.material->shader,
                           e.material->Name());
        }
    }
}

} // namespace velmo
