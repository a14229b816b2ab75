#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UiRect.h"

#include <memory>

namespace velmo {

class Canvas;
class RectTransform;
struct UiDrawContext;

// Base of everything a canvas draws (images, text labels). `color` multiplies the picture; the
// selectable transitions tint on top of it without touching `color`. Only graphics with
// `raycastTarget` take pointer events. An image with a `material` naming a sprite shader (SpriteShading)
// draws through it as a sprite would, in its own place among the canvas's graphics.
class Graphic : public Component, public LayoutInput {
public:
    Color color;
    bool raycastTarget = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("color", color);
        v("raycastTarget", raycastTarget);
        v("material", material_);
    }

    RectTransform& Rect() const;
    // The root canvas this graphic is drawn on, or null.
    Canvas* GetCanvas() const;
    // Draws into ctx.frame; called by the canvas in hierarchy order.
    virtual void Draw(const UiDrawContext& ctx) = 0;
    // Whether the point (local units) hits the graphic; the rectangle by default.
    virtual bool Raycast(Vec2 local) const;

    void SetTransitionTint(Color tint) { tint_ = tint; }
    Color TransitionTint() const { return tint_; }
    // color x transition tint, alpha multiplied by the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }

    // The material as content or SetMaterial gave it (may be null, shared with other graphics).
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // This graphic's own copy, made on first use, so changing its parameters leaves other users alone.
    Material& GetMaterial();

    // Asks the layout of the parent (and of this object) to be rebuilt before the next draw.
    void SetLayoutDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color tint_{1, 1, 1, 1};
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
};

} // namespace velmo
