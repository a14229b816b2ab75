#include "game/dialogue/DialogBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/VelmoMainCamera.h"

#include <cmath>

namespace velmo {

void DialogBox::OnSetUp() {
    if (!main_.Get()) {
        main_ = Ref<DialogBox>(this);
        Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    }
    canvas_ = Ref<Canvas>(gameObject()->GetComponentInParent<Canvas>());
}

void DialogBox::OnDestroy() {
    if (main_.Get() == this) main_ = {};
}

Canvas* DialogBox::OwnCanvas() {
    if (!canvas_.Get()) canvas_ = Ref<Canvas>(gameObject()->GetComponentInParent<Canvas>());
    return canvas_.Get();
}

bool DialogBox::OnWorldCanvas() {
    Canvas* c = OwnCanvas();
    return c && c->renderMode == CanvasRenderMode::WorldSpace;
}

void DialogBox::Say(const std::string& characterName, const std::string& text, bool clearPrevious,
                    bool waitForInput, bool fadeWhenDone, bool stopVoiceover, bool waitForVO,
                    const std::string& voiceOverClip, std::function<void()> onComplete) {
    SetCharacterName(characterName);
    DoSay(text, clearPrevious, waitForInput, fadeWhenDone, stopVoiceover, waitForVO, voiceOverClip,
          std::move(onComplete));
}

void DialogBox::SetWorldPosition(Vec2 pos) {
    gameObject()->transform.SetPosition(Vec3(pos.x, pos.y, 0));
    appliedPunch_ = Vec3();
    position = pos;
}

void DialogBox::SetCamPosition(Vec2 pos) {
    Camera* cam = nullptr;
    if (VelmoMainCamera* vm = VelmoMainCamera::Instance())
        cam = vm->GetCamera(VelmoMainCamera::CameraType::Main);
    if (!cam) cam = Camera::Main();
    Canvas* canvas = OwnCanvas();
    if (!canvas || canvas->renderMode == CanvasRenderMode::WorldSpace) {
        Vec3 c = cam ? cam->gameObject()->transform.Position() : Vec3();
        if (VelmoMainCamera* vm = VelmoMainCamera::Instance()) c = vm->gameObject()->transform.Position();
        SetWorldPosition(Vec2(c.x + pos.x, c.y + pos.y));
        return;
    }
    // Over the screen the balloon's container goes to where that point of the camera's view is drawn.
    GameObject* box = container.Get();
    if (!box || !cam) return;
    const Vec2 world = cam->gameObject()->transform.TransformPoint(pos);
    const Vec3 screen = cam->WorldToScreenPoint(Vec3(world.x, world.y, 0));
    Vec2 local;
    GameObject* parent = box->Parent();
    if (parent && Canvas::ScreenToLocal(*parent, Vec2(screen.x, screen.y), local))
        box->transform.localPosition = Vec3(local.x, local.y, box->transform.localPosition.z);
}

void DialogBox::SetPointer(float x) {
    if (RectTransform* p = pointer.Get()) {
        Vec3 w = p->gameObject()->transform.Position();
        p->gameObject()->transform.SetPosition(Vec3(x, w.y, w.z));
    }
}

void DialogBox::SetColor(Color c) {
    if (TextLabel* n = nameText.Get()) n->SetColor(c);
    if (Image* b = box.Get()) b->SetColor(c);
    if (Image* p = pointerColor.Get()) p->SetColor(c);
}

void DialogBox::SetVisibility(bool visible) {
    if (GameObject* c = container.Get()) c->SetActive(visible);
}

void DialogBox::UpdateAlpha() {
    SayDialog::UpdateAlpha();
    if (CanvasGroup* g = canvasGroup.Get()) g->alpha *= containerAlpha;
}

DialogBox::View DialogBox::MeasureView(const Camera* camera) {
    View v;
    if (!camera) return v;
    const PixelPerfectCamera* pp = camera->PixelPerfect();
    float ortho = camera->OrthographicSize();
    float aspect = pp && pp->refResolutionY > 0
                       ? static_cast<float>(pp->refResolutionX) / static_cast<float>(pp->refResolutionY)
                       : camera->Aspect();
    // Without a pixel-perfect component: screen pixels over the view's world height.
    v.ppu = pp ? static_cast<float>(pp->assetsPPU) : static_cast<float>(camera->PixelHeight()) / (2 * ortho);
    v.halfWidth = ortho * aspect;
    v.halfHeight = ortho;
    Vec3 p = camera->gameObject()->transform.Position();
    v.center = Vec2(p.x, p.y);
    return v;
}

float DialogBox::ClampRight(const View& v, float panelRight) {
    float limit = v.center.x + v.halfWidth - MIN_DISTANCE_FROM_EDGE_X / v.ppu;
    float d = limit - panelRight;
    return d < 0 ? d : 0;
}

float DialogBox::ClampLeft(const View& v, float panelLeft) {
    float limit = v.center.x - v.halfWidth + MIN_DISTANCE_FROM_EDGE_X / v.ppu;
    float d = panelLeft - limit;
    return d < 0 ? -d : 0;
}

float DialogBox::ClampTop(const View& v, float panelTop) {
    float limit = v.center.y + v.halfHeight - MIN_DISTANCE_FROM_EDGE_Y / v.ppu;
    float d = limit - panelTop;
    return d < 0 ? d : 0;
}

Vec2 DialogBox::RoundToGrid(Vec2 p) {
    float y = std::nearbyint(p.y * 10) / 10; // default rounding mode: halves to even
    double v = std::round(static_cast<double>(p.x) * 100 * 1e4) / 1e4;
    double r = std::fmod(v, 3.0);
    double mag = std::fabs(r);
    // Symmetric about zero: a negative x snaps like its mirror image.
    double snapped = mag < 1.5 ? v - r : v - r + (v < 0 ? -3 : 3);
    return Vec2(static_cast<float>(snapped / 100), y);
}

bool DialogBox::PointerFits(float x, float left, float right) {
    return !(x < left + POINTER_MARGIN || x > right - POINTER_MARGIN);
}

void DialogBox::RebuildPanel() {
    RectTransform* panel = dialogPanel.Get();
    if (!panel) return;
    GameObject& pg = *panel->gameObject();
    pg.transform.localPosition = Vec3(0, pg.transform.localPosition.y, 0);
    if (GameObject* parent = pg.Parent()) parent->transform.localPosition = Vec3();
    LayoutRebuilder::MarkLayoutForRebuild(*panel);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*gameObject()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    if (UiSystem* ui = Engine::Get().GetModule<UiSystem>()) ui->ForceUpdateCanvases();
}

void DialogBox::Clamp(bool leftFirst) {
    if (RectTransform* panel = dialogPanel.Get()) ClampPanel(*panel, MeasureView(Camera::Main()), leftFirst);
}

void DialogBox::ClampPanel(RectTransform& panel, const View& v, bool leftFirst) {
    GameObject& pg = *panel.gameObject();
    Vec2 c[4];
    auto moveX = [&](float dx) {
        if (dx == 0) return;
        Vec3 p = pg.transform.Position();
        pg.transform.SetPosition(Vec3(p.x + dx, p.y, p.z));
    };
    auto right = [&] {
        panel.GetWorldCorners(c);
        moveX(ClampRight(v, c[2].x));
    };
    auto left = [&] {
        panel.GetWorldCorners(c);
        moveX(ClampLeft(v, c[0].x));
    };
    if (leftFirst) {
        left();
        right();
    } else {
        right();
        left();
    }
    // The top clamp moves the body and the tail together.
    panel.GetWorldCorners(c);
    if (float dy = ClampTop(v, c[1].y); dy != 0) {
        GameObject& mover = pg.Parent() ? *pg.Parent() : pg;
        Vec3 p = mover.transform.Position();
        mover.transform.SetPosition(Vec3(p.x, p.y + dy, p.z));
    }
}

void DialogBox::UpdatePosition(bool clamp) {
    if (!OnWorldCanvas()) return;
    RebuildPanel();
    clampPosition = clamp;
    if (clamp) Clamp(false);
}

void DialogBox::Punch(Vec2 pixels, float duration) {
    punch_.Kill();
    punchOffset_ = Vec3();
    const float ppu = MeasureView(Camera::Main()).ppu;
    ShakeSettings shake;
    shake.strength = Vec3(pixels.x / ppu, pixels.y / ppu, 0);
    punch_ = Tweens::Shake(
        this, [this] { return punchOffset_; }, [this](Vec3 v) { punchOffset_ = v; }, duration, shake);
}

// The shake is laid over the placement, never into it: the clamps and the grid see the balloon at rest.
void DialogBox::LateUpdate() {
    Transform& root = gameObject()->transform;
    root.SetPosition(root.Position() - appliedPunch_);
    appliedPunch_ = Vec3();
    Place();
    if (punchOffset_ == Vec3()) return;
    root.SetPosition(root.Position() + punchOffset_);
    appliedPunch_ = punchOffset_;
}

void DialogBox::Place() {
    if (RectTransform* p = pointer.Get()) p->gameObject()->SetActive(pointerShouldbeVisible);
    if (!lockPosition) return;
    gameObject()->transform.SetPosition(Vec3(position.x, position.y, 0));
    if (!clampPosition || !OnWorldCanvas()) return;
    RebuildPanel();
    Clamp(true);
    Vec3 root = gameObject()->transform.Position();
    Vec2 g = RoundToGrid(Vec2(root.x, root.y));
    gameObject()->transform.SetPosition(Vec3(g.x, g.y, root.z));
    RectTransform* ex = expander.Get();
    RectTransform* ptr = pointer.Get();
    if (ex && ptr && pointerShouldbeVisible) {
        Vec2 c[4];
        ex->GetWorldCorners(c);
        float x = ptr->gameObject()->transform.Position().x;
        if (!PointerFits(x, c[0].x, c[2].x)) ptr->gameObject()->SetActive(false);
    }
}

void DialogBox::AnimateIn() {
    RectTransform* panel = dialogPanel.Get();
    if (!panel) return;
    GameObject* pg = panel->gameObject();
    Tweens::Kill(pg);
    pg->transform.localScale = Vec3(0, 0, 1);
    Tweens::Scale(pg, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
}

} // namespace velmo
