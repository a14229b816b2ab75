#include "game/camera/VelmoMainCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/OverlayImage.h"
#include "game/core/SceneLoad.h"
#include "game/core/ScreenFlash.h"
#include "game/core/services/ParallaxService.h"
#include "game/core/services/PlayerService.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

void StopAndSetAlpha(OverlayImage* img, float alpha) {
    if (!img) return;
    Tweens::Kill(img);
    img->SetAlpha(alpha);
}

void StopAndSetAlpha(SpriteRenderer* sr, float alpha) {
    if (!sr) return;
    Tweens::Kill(sr);
    sr->color.a = alpha;
}

} // namespace

Vec3 VelmoMainCamera::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                                 float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const Vec3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float len = change.Length();
    if (len > maxChange && len > 0) change = change * (maxChange / len);
    target = current - change;
    const Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * ex;
    Vec3 out = target + (change + temp) * ex;
    // Never overshoot the target.
    const Vec3 a = originalTo - current, b = out - originalTo;
    if (a.x * b.x + a.y * b.y + a.z * b.z > 0) {
        out = originalTo;
        velocity = dt > 0 ? (out - originalTo) / dt : Vec3{};
    }
    return out;
}

void VelmoMainCamera::Awake() {
    if (!KeptSingleton<VelmoMainCamera>::Claim(this, SingletonPolicy::FirstWins)) return;
    RegisterService<CameraService>(*this);
    RegisterService<EffectsService>(*this);
    for (auto& lid : transitionEye)
        if (GameObject* go = lid.Get()) go->transform.localPosition.z = 0.5f;
    mainCamera = gameObject()->GetComponent<Camera>();
    pixelPerfectCamera = gameObject()->GetComponent<PixelPerfectCamera>();
}

void VelmoMainCamera::OnDestroy() {
    if (Instance() == this) {
        UnregisterService<CameraService>(*this);
        UnregisterService<EffectsService>(*this);
    }
    KeptSingleton<VelmoMainCamera>::Release(this);
}

Vec3 VelmoMainCamera::Position() const {
    return transform().Position();
}

void VelmoMainCamera::SetPosition(Vec3 position) {
    transform().SetPosition(position);
}

void VelmoMainCamera::SetBounds(float left, float right) {
    minX = left;
    maxX = right;
}

RoutineHandle VelmoMainCamera::StartCloseEyeTransition(float time) {
    return StartRoutine(CloseEyeTransition(time));
}

void VelmoMainCamera::ClearDialogueFader() {
    if (SpriteRenderer* df = dialogueFader.Get()) {
        Tweens::Kill(df);
        df->color.a = 0;
    }
}

namespace {
GameObject* PlayerObject() {
    auto* p = Service<PlayerService>("'VelmoMainCamera'");
    return p ? p->Object() : nullptr;
}
} // namespace

void VelmoMainCamera::Start() {
    lockedZ = transform().localPosition.z;
    if (Camera* cam = mainCamera.Get()) contentSize_ = cam->orthographicSize;
    SetToTrackPlayer();
    if (GameObject* p = PlayerObject()) {
        Vec3 pos = transform().Position();
        transform().SetPosition({p->transform.Position().x, pos.y, lockedZ});
    }
}

void VelmoMainCamera::Update() {
    RemovePunch();
    GlobalFlowchart* g = GlobalFlowchart::Existing();
    const bool sepia =
        g && g->GetVariable("ch4_timelineIndex") && g->GetIntegerVariable("ch4_timelineIndex") != 0;
    if (sepia != sepiaVisible_) SetSepiaCameraEffectVisibility(sepia);
}

void VelmoMainCamera::FixedUpdate() {
    RemovePunch();
    if (updateType == UpdateType::Fixed) UpdateDefault(Time::fixedDeltaTime);
}

void VelmoMainCamera::LateUpdate() {
    if (updateType == UpdateType::Late) UpdateDefault(Time::deltaTime);
    ConstraintPosition();
    // The punch goes on last and comes off before anything moves the camera in the next frame.
    if (punchOffset_ != Vec3()) {
        punchRest_ = transform().Position();
        transform().SetPosition(punchRest_ + punchOffset_);
        appliedPunch_ = punchOffset_;
    }
}

void VelmoMainCamera::RemovePunch() {
    if (appliedPunch_ == Vec3()) return;
    const Vec3 p = transform().Position();
    // Back to the very place it rested when nothing else moved it, so no rounding is left behind.
    transform().SetPosition(p == punchRest_ + appliedPunch_ ? punchRest_ : p - appliedPunch_);
    appliedPunch_ = Vec3();
}

void VelmoMainCamera::Punch(Vec2 pixels, float duration) {
    punch_.Kill();
    punchOffset_ = Vec3();
    Camera* cam = mainCamera.Get();
    const float ppu = cam ? cam->PixelsPerUnit() : 100.0f;
    ShakeSettings shake;
    shake.strength = Vec3(pixels.x / ppu, pixels.y / ppu, 0);
    punch_ = Tweens::Shake(
        this, [this] { return punchOffset_; }, [this](Vec3 v) { punchOffset_ = v; }, duration, shake);
}

void VelmoMainCamera::Flash(float duration) {
    ScreenFlash::Play(flash_, duration);
}

Tween VelmoMainCamera::TweenSize(float size, float duration, Ease ease) {
    Camera* cam = mainCamera.Get();
    if (!cam) return {};
    Tweens::Kill(cam);
    // From the size in effect, which is the pixel-perfect one while that component is on.
    cam->orthographicSize = cam->OrthographicSize();
    Ref<Camera> camRef(cam);
    Ref<PixelPerfectCamera> ppRef = pixelPerfectCamera;
    return Tweens::To(
               cam, [camRef] { return camRef ? camRef->orthographicSize : 0.0f; },
               [camRef, ppRef](float v) {
                   Camera* c = camRef.Get();
                   if (!c) return;
                   c->orthographicSize = std::max(0.01f, v);
                   if (PixelPerfectCamera* pp = ppRef.Get()) {
                       const float natural = pp->OrthographicSizeFor(c->PixelWidth(), c->PixelHeight());
                       pp->SetEnabled(std::fabs(c->orthographicSize - natural) < 1e-4f);
                   }
               },
               size, duration)
        .SetEase(ease);
}

void VelmoMainCamera::HideRiftDetectedEffect() {
    if (RiftDetectedCameraEffect* rift = riftDetectedCameraEffect.Get()) rift->Hide(true);
}

void VelmoMainCamera::SetSepiaFilter(bool enabled) {
    SetSepiaCameraEffectVisibility(enabled);
}

Camera* VelmoMainCamera::UICamera() const {
    return uiCamera.Get();
}

Camera* VelmoMainCamera::GetCamera(CameraType type) const {
    switch (type) {
    case CameraType::Main:
        return mainCamera.Get();
    case CameraType::UI:
        return uiCamera.Get();
    }
    return nullptr;
}

void VelmoMainCamera::SetToTrackPlayer() {
    std::vector<Ref<GameObject>> list;
    if (GameObject* p = PlayerObject()) list.emplace_back(p);
    trackedObject = std::move(list);
    useSmartMovement = true;
}

void VelmoMainCamera::SetTrackedObject(const std::vector<GameObject*>& objects, bool x, bool y) {
    trackX = x;
    trackY = y;
    if (objects.size() == 1 && objects[0] && objects[0] == PlayerObject()) {
        SetToTrackPlayer();
        return;
    }
    if (objects.empty()) {
        trackedObject.reset();
        return;
    }
    std::vector<Ref<GameObject>> list;
    for (GameObject* go : objects)
        list.emplace_back(go);
    trackedObject = std::move(list);
    useSmartMovement = false;
}

Vec3 VelmoMainCamera::CalculateCenterPosFromListObject(const std::vector<Ref<GameObject>>& list, bool axisX,
                                                       bool axisY) const {
    const Vec3 p = transform().Position();
    if (list.empty() || !list[0].Get()) return p;
    const Vec3 first = list[0]->transform.Position();
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (size_t i = 1; i < list.size(); ++i) {
        GameObject* go = list[i].Get();
        if (!go) continue;
        const Vec3 q = go->transform.Position();
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    return {axisX ? (minX + maxX) / 2 : p.x, axisY ? (minY + maxY) / 2 : p.y, p.z};
}

void VelmoMainCamera::UpdateDefault(float dt) {
    if (trackedObject) UpdateFollowTarget(dt);
    ConstraintPosition();
}

void VelmoMainCamera::UpdateFollowTarget(float dt) {
    const auto& list = *trackedObject;
    if (list.empty() || !list[0].Get()) return; // nothing to centre on
    const Vec3 c = CalculateCenterPosFromListObject(list, trackX, trackY);
    if (!useSmartMovement) {
        transform().SetPosition(c);
        return;
    }
    const Vec3 pos = transform().Position();
    const float d = pos.x - c.x;
    if (std::fabs(d) > DEAD_ZONE) {
        offsetX = d > 0 ? DEAD_ZONE : -DEAD_ZONE;
        const Vec3 target{c.x + offsetX, pos.y, CAMERA_Z};
        transform().SetPosition(SmoothDamp(pos, target, cameraVelocity, SMOOTH_TIME, MAX_SPEED, dt));
    } else {
        cameraVelocity = {0, 0, 0};
    }
}

void VelmoMainCamera::ConstraintPosition() {
    Vec3 p = transform().Position();
    if (p.x < minX)
        p.x = minX;
    else if (p.x > maxX)
        p.x = maxX;
    p.z = CAMERA_Z;
    transform().SetPosition(p);
}

void VelmoMainCamera::CenterCameraToPlayerImmediately() {
    if (GameObject* pl = PlayerObject()) {
        Vec3 p = transform().Position();
        transform().SetPosition({pl->transform.Position().x, p.y, p.z});
    }
    ConstraintPosition();
    if (auto* parallax = Service<ParallaxService>("'VelmoMainCamera'")) parallax->MoveAllImmediately();
}

void VelmoMainCamera::MoveLids(float upperY, float lowerY, float duration) {
    const float ys[2] = {upperY, lowerY};
    for (size_t i = 0; i < transitionEye.size() && i < 2; ++i)
        if (GameObject* lid = transitionEye[i].Get()) {
            Tweens::Kill(lid);
            Tweens::MoveLocalY(lid, ys[i], duration);
        }
}

Routine VelmoMainCamera::CloseEyeTransition(float time) {
    CloseEyeTransition();
    co_await Seconds(time);
}

Routine VelmoMainCamera::OpenEyeTransition(float time) {
    OpenEyeTransition();
    co_await Seconds(time);
}

void VelmoMainCamera::CloseEyeTransition() {
    MoveLids(outerlimit - 7, 7 - outerlimit, transitionTime);
}

void VelmoMainCamera::OpenEyeTransition() {
    MoveLids(outerlimit, -outerlimit, transitionTime);
}

void VelmoMainCamera::TweenBars(float height, Finished finished) {
    SceneLoad* loader = SceneLoad::Instance();
    OverlayImage* bars[2] = {loader ? loader->borderTop.Get() : nullptr,
                             loader ? loader->borderBot.Get() : nullptr};
    for (OverlayImage* b : bars)
        if (b) Tweens::Kill(b->gameObject());
    for (int i = 0; i < 2; ++i) {
        OverlayImage* b = bars[i];
        if (!b) continue;
        Ref<OverlayImage> ref(b);
        Tween t = Tweens::To(
            b->gameObject(), [ref] { return ref ? ref->size : Vec2{}; },
            [ref](Vec2 s) {
                if (OverlayImage* img = ref.Get()) img->size = s;
            },
            Vec2{600, height}, BAR_TIME);
        if (i == 1 && finished) t.AddWaiter(std::move(finished), this);
    }
}

void VelmoMainCamera::ShowCinematicBar(Finished finished) {
    cinematicBarIsShown = true;
    TweenBars(34, std::move(finished));
}

void VelmoMainCamera::HideCinematicBar(Finished finished) {
    cinematicBarIsShown = false;
    TweenBars(25, std::move(finished));
}

void VelmoMainCamera::FadeBorders(float alpha, Finished finished) {
    SceneLoad* loader = SceneLoad::Instance();
    OverlayImage* images[3] = {loader ? loader->borderTop.Get() : nullptr,
                               loader ? loader->borderBot.Get() : nullptr,
                               loader ? loader->border.Get() : nullptr};
    for (OverlayImage* img : images)
        if (img) Tweens::Kill(img);
    for (int i = 0; i < 3; ++i) {
        OverlayImage* img = images[i];
        if (!img) continue;
        Ref<OverlayImage> ref(img);
        Tween t = Tweens::To(
            img, [ref] { return ref ? ref->Alpha() : 0.0f; },
            [ref](float a) {
                if (OverlayImage* o = ref.Get()) o->SetAlpha(a);
            },
            alpha, BAR_TIME);
        if (i == 2 && finished) t.AddWaiter(std::move(finished), this);
    }
}

void VelmoMainCamera::ShowBorder(Finished finished) {
    FadeBorders(1, std::move(finished));
}

void VelmoMainCamera::HideBorder(Finished finished) {
    FadeBorders(0, std::move(finished));
}

void VelmoMainCamera::SetSepiaCameraEffectVisibility(bool visible) {
    sepiaVisible_ = visible;
    if (CameraFilter* sepia = sepiaCameraEffect.Get()) sepia->SetEnabled(visible);
}

float VelmoMainCamera::RoundToNearestPixel(float units) const {
    Camera* cam = mainCamera.Get();
    const float size = cam ? cam->OrthographicSize() : 0;
    const float height = cam ? static_cast<float>(cam->PixelHeight()) : 0;
    if (size <= 0 || height <= 0) return units;
    const float ppu = height / (2 * size);
    return std::nearbyint(units * ppu) / ppu;
}

void VelmoMainCamera::Reset() {
    StopAndSetAlpha(screenOverlay.Get(), 0);
    StopAndSetAlpha(dialogueFader.Get(), 0);
    StopAndSetAlpha(farwildFader.Get(), 0);
    if (SceneLoad* loader = SceneLoad::Instance()) {
        for (OverlayImage* img : {loader->border.Get(), loader->borderTop.Get(), loader->borderBot.Get()}) {
            if (!img) continue;
            Tweens::Kill(img);
            img->gameObject()->SetActive(true);
            img->SetAlpha(1);
        }
        StopAndSetAlpha(loader->fader.Get(), 0);
    }
    for (size_t i = 0; i < transitionEye.size() && i < 2; ++i)
        if (GameObject* lid = transitionEye[i].Get()) {
            Tweens::Kill(lid);
            Tweens::MoveLocalY(lid, i == 0 ? outerlimit : -outerlimit, 0);
        }
    SetToTrackPlayer();
    Tweens::Kill(gameObject());
    if (Camera* main = Camera::Main()) Tweens::Kill(main->gameObject());
    // A new game starts at the room's own zoom, without a shake or a flash left over.
    if (Camera* cam = mainCamera.Get(); cam && contentSize_ > 0) {
        Tweens::Kill(cam);
        cam->orthographicSize = contentSize_;
        if (PixelPerfectCamera* pp = pixelPerfectCamera.Get()) pp->SetEnabled(true);
    }
    punch_.Kill();
    punchOffset_ = Vec3();
    if (OverlayImage* f = flash_.Get()) StopAndSetAlpha(f, 0);
    HideRiftDetectedEffect();
    SetSepiaCameraEffectVisibility(false);
    HideCinematicBar({});
    trackX = true;
    trackY = false;
    updateType = UpdateType::Fixed;
}

} // namespace velmo
