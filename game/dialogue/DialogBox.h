#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogue/SayDialog.h"

namespace velmo {

class Camera;

// The speech balloon: a say dialog on a canvas placed in the world, over its speaker, with a tail, kept
// inside the view, snapped to a grid and popping in per line. The first one is the main balloon, kept
// across scenes.
class DialogBox : public SayDialog {
public:
    static constexpr float MIN_DISTANCE_FROM_EDGE_X = 15;
    static constexpr float MIN_DISTANCE_FROM_EDGE_Y = 25;
    static constexpr float POINTER_MARGIN = 0.135f;

    Ref<RectTransform> pointer;
    Ref<RectTransform> dialogPanel;
    Ref<RectTransform> expander;
    Ref<Image> pointerColor;
    bool pointerShouldbeVisible = true;
    Ref<Image> box;
    bool lockPosition = false;
    bool clampPosition = false;
    Vec2 position;
    Ref<GameObject> container;
    float containerAlpha = 1;

    template <class V> void Fields(V& v) {
        SayDialog::Fields(v);
        v("pointer", pointer);
        v("dialogPanel", dialogPanel);
        v("expander", expander);
        v("pointerColor", pointerColor);
        v("pointerShouldbeVisible", pointerShouldbeVisible);
        v("box", box);
        v("lockPosition", lockPosition);
        v("clampPosition", clampPosition);
        v("position", position);
        v("container", container);
        v("containerAlpha", containerAlpha);
    }

    static DialogBox* MainDialogBox() { return main_.Get(); }

    void Say(const std::string& characterName, const std::string& text, bool clearPrevious, bool waitForInput,
             bool fadeWhenDone, bool stopVoiceover, bool waitForVO, const std::string& voiceOverClip,
             std::function<void()> onComplete);
    void SetWorldPosition(Vec2 pos);
    void SetCamPosition(Vec2 pos);
    void SetPointer(float x);
    void SetColor(Color c);
    void UpdatePosition(bool clamp);
    void UpdatePointerVisibility(bool visible) { pointerShouldbeVisible = visible; }
    void AnimateIn();
    void SetVisibility(bool visible);
    void SetAlpha(float a) { containerAlpha = a; }
    // Shakes the whole balloon around where it is placed, by up to `pixels` (asset pixels) per axis.
    void Punch(Vec2 pixels, float duration);
    // How far the shake has the balloon off its place now.
    Vec3 PunchOffset() const { return punchOffset_; }

    // The view the clamps keep the balloon in, in world units.
    struct View {
        Vec2 center;
        float halfWidth = 0;
        float halfHeight = 0;
        float ppu = 100;
    };
    static View MeasureView(const Camera* camera);
    // How far a panel spanning [left, right] x [.., top] must move to stay inside the view.
    static float ClampRight(const View& v, float panelRight);
    static float ClampLeft(const View& v, float panelLeft);
    static float ClampTop(const View& v, float panelTop);
    // The balloon's grid: 0.03 units across (symmetric for negative x), 0.1 up (halves to even).
    static Vec2 RoundToGrid(Vec2 p);
    // Keeps a panel inside the view: left and right (in the given order) by moving it, top by moving its
    // parent.
    static void ClampPanel(RectTransform& panel, const View& v, bool leftFirst);
    // Whether the tail at x still sits under the expander [left, right].
    static bool PointerFits(float x, float left, float right);

protected:
    void OnSetUp() override;
    void UpdateAlpha() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Canvas* OwnCanvas();
    bool OnWorldCanvas();
    void RebuildPanel();
    void Clamp(bool leftFirst);

    void Place();

    Ref<Canvas> canvas_;
    Tween punch_;
    Vec3 punchOffset_;
    // What the root carries of the shake since the last late update; taken off before it is placed again.
    Vec3 appliedPunch_;
    static inline Ref<DialogBox> main_;
};

} // namespace velmo
