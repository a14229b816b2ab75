#pragma once
#include "engine/core/EngineModule.h"
#include "engine/render/SpriteBlit.h"

#include <functional>
#include <string>
#include <vector>

namespace velmo {

class Camera;
class Drawable;
class FrameBuffer;
class ParticleSystem;
class Resources;

// Draws the frame in software at the reference resolution. Per camera, in drawing order: clear, the
// world pass (drawables sorted by layer, order, z and creation), the overlay drawers (canvases drawn by
// that camera), then the post passes given that camera. After every camera: the overlay drawers and
// post passes once more with no camera (canvases over the screen, whole-frame effects).
// Drawables on the "Cover" layer are left out of the world pass: each camera draws its covers among the
// camera-less overlay drawers at COVER_ORDER, so a closing transition hides every canvas of the room
// (world, camera and screen ones), while drawers ordered above it (the loader's fader and loading mark)
// still show over it.
// Particle systems are simulated at the start of the render, after LateUpdate has placed their emitters.
class Renderer : public EngineModule {
public:
    using OverlayDrawer = std::function<void(Camera* camera, FrameBuffer& frame)>;
    using PostPass = std::function<void(Camera* camera, FrameBuffer& frame)>;

    // Registers the ".png" loader (a whole image as one sprite) with the resources.
    explicit Renderer(Resources& resources);
    ~Renderer() override;
    const char* Name() const override { return "Renderer"; }
    void Render(FrameTarget& target) override;

    // The running engine's renderer, or null.
    static Renderer* Get();

    // The overlay order of the canvases' drawer and of the covers.
    static constexpr int CANVAS_ORDER = 0;
    static constexpr int COVER_ORDER = 2;

    // Lower `order` runs first; equal orders in the order added. Ids stay valid until removed.
    int AddOverlayDrawer(OverlayDrawer drawer, int order = 0);
    void RemoveOverlayDrawer(int id);
    int AddPostPass(std::string name, PostPass pass, int order = 0);
    void RemovePostPass(int id);
    std::vector<std::string> PostPassNames() const;

    // Enabled cameras in drawing order.
    std::vector<Camera*> CamerasInOrder() const;
    // One camera's world pass into `frame` (no clear, covers, overlays or passes).
    void DrawWorld(const Camera& camera, FrameBuffer& frame);
    // Drawables drawn by the last frame, over all cameras.
    int LastDrawCount() const { return lastDrawCount_; }

    // Registration by the components themselves as they are enabled and disabled.
    void Add(Drawable* d);
    void Remove(Drawable* d);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);

private:
    struct Hook {
        int id;
        int order;
        std::string name;
        std::function<void(Camera*, FrameBuffer&)> fn;
    };
    struct Item {
        int layer;
        int order;
        float z;
        uint64_t seq;
        Drawable* drawable;
    };
    static void InsertHook(std::vector<Hook>& hooks, Hook hook);
    void SortItems();
    void RunHooks(const std::vector<Hook>& hooks, Camera* camera, FrameBuffer& frame);
    // The camera's share of items_ in [first, last): the world pass is the part before the covers.
    void DrawItems(const Camera& camera, FrameBuffer& frame, size_t first, size_t last);
    void DrawCovers(FrameBuffer& frame);

    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Item> items_;
    std::vector<SpriteBlit> blits_;
    size_t firstCover_ = 0; // items_ from here on are on the cover layer
    std::vector<Hook> overlays_;
    std::vector<Hook> passes_;
    int nextHookId_ = 1;
    int lastDrawCount_ = 0;
};

} // namespace velmo
