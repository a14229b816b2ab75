#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/KeptSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/camera/RiftDetectedCameraEffect.h"
#include "game/camera/ZizoSpellCameraEffect.h"
#include "game/core/OverlayImage.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/EffectsService.h"

#include <functional>
#include <optional>
#include <vector>

namespace velmo {

// The game's one 2D camera, kept across scenes (the first wins). It follows the player with a small dead
// zone and critically damped smoothing, or sits on the centre of a group of objects, and keeps its x inside
// the room's bounds. It also drives the screen-level pieces: the eyelids of the eye transition, the
// cinematic bars and frame borders (images of the scene loader), the faders, the screen shake and flash,
// the post-effects and the UI camera.
class VelmoMainCamera : public Component, public CameraService, public EffectsService {
public:
    enum class CameraType { Main = 0, UI = 1 };
    enum class UpdateType { Fixed = 0, Late = 1 };
    using Finished = std::function<void()>;

    static constexpr float DEAD_ZONE = 0.3f;
    static constexpr float SMOOTH_TIME = 0.2f;
    static constexpr float MAX_SPEED = 10;
    static constexpr float CAMERA_Z = -10;
    static constexpr float BAR_TIME = 0.25f;

    Ref<SpriteRenderer> dialogueFader;
    Ref<OverlayImage> screenOverlay;
    Ref<SpriteRenderer> farwildFader;
    std::vector<Ref<GameObject>> transitionEye; // 0 the upper lid, 1 the lower; children of the camera
    Ref<Camera> mainCamera;                     // its own camera
    Ref<Camera> uiCamera;
    Ref<PixelPerfectCamera> pixelPerfectCamera; // its own component
    Ref<ZizoSpellCameraEffect> zizoSpellCameraEffect;
    Ref<RiftDetectedCameraEffect> riftDetectedCameraEffect;
    Ref<CameraFilter> sepiaCameraEffect;
    bool rightOnly = false;
    bool leftOnly = false;
    float lockedZ = 0;
    float minX = 0;
    float maxX = 0;
    float outerlimit = 2.1f;
    float transitionTime = 0.5f;
    float offsetX = 0;
    std::optional<std::vector<Ref<GameObject>>> trackedObject;
    bool trackX = true;
    bool trackY = false;
    bool useSmartMovement = true;
    bool cinematicBarIsShown = false;
    UpdateType updateType = UpdateType::Fixed;
    Vec3 cameraVelocity{0, 0, 0};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("dialogueFader", dialogueFader);
        v("screenOverlay", screenOverlay);
        v("farwildFader", farwildFader);
        v("transitionEye", transitionEye);
        v("uiCamera", uiCamera);
        v("zizoSpellCameraEffect", zizoSpellCameraEffect);
        v("riftDetectedCameraEffect", riftDetectedCameraEffect);
        v("sepiaCameraEffect", sepiaCameraEffect);
        v("outerlimit", outerlimit);
        v("transitionTime", transitionTime);
        v("trackX", trackX);
        v("trackY", trackY);
        v("useSmartMovement", useSmartMovement);
        v("updateType", updateType);
    }

    static VelmoMainCamera* Instance() { return KeptSingleton<VelmoMainCamera>::Get(); }
    Camera* UICamera() const;
    bool CinematicBarIsShown() const { return cinematicBarIsShown; }
    bool SepiaCameraEffectVisible() const { return sepiaVisible_; }
    Camera* GetCamera(CameraType type) const;

    void SetToTrackPlayer() override;
    void SetTrackedObject(const std::vector<GameObject*>& objects, bool trackX, bool trackY);
    void ClearTrackedObject() { trackedObject.reset(); }
    // Mid-point of the extremes of the list on the asked axes; the camera's own value on the others.
    Vec3 CalculateCenterPosFromListObject(const std::vector<Ref<GameObject>>& list, bool targetAxisX,
                                          bool targetAxisY) const;
    void ConstraintPosition();
    void CenterCameraToPlayerImmediately() override;
    // One follow step (tracking, then the clamp) with this delta time.
    void UpdateDefault(float dt);

    // Resumable forms (the scene loader waits for them); they end `time` seconds after the lids start.
    Routine CloseEyeTransition(float time);
    Routine OpenEyeTransition(float time);
    void CloseEyeTransition();
    void OpenEyeTransition() override;

    // The finished callbacks run once when the last tween ends, however it ends: a later request that
    // stops it releases the earlier caller at once.
    void ShowCinematicBar(Finished finished = {});
    void HideCinematicBar(Finished finished = {});
    void ShowBorder(Finished finished = {});
    void HideBorder(Finished finished = {});
    void SetSepiaCameraEffectVisibility(bool visible);
    void SetUpdateType(UpdateType type) { updateType = type; }
    float RoundToNearestPixel(float units) const;
    // Tweens the main camera's orthographic size (scaled time). While the size differs from the
    // pixel-perfect one the pixel-perfect component stands aside, so the zoom shows.
    Tween TweenSize(float size, float duration, Ease ease);
    // A shake of the view laid over wherever the camera is (follow, clamp and tweens see it at rest):
    // strength in frame pixels per axis.
    void Punch(Vec2 strengthPixels, float duration);
    // The whole screen whitens and clears again, `duration` each way.
    void Flash(float duration);
    OverlayImage* FlashOverlay() const { return flash_.Get(); }

    // The post-effects as the scene pipeline and the reset switch them.
    void HideRiftDetectedEffect() override;
    void SetSepiaFilter(bool enabled) override;
    // Back to the state of a new game (the bounds, the position and the follow mode stay).
    void Reset() override;

    // The standard critically damped smoothing of a vector towards a target (velocity carried over).
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                           float dt);

    // The camera as the rest of the game moves it.
    Vec3 Position() const override;
    void SetPosition(Vec3 position) override;
    void SetBounds(float left, float right) override;
    RoutineHandle StartCloseEyeTransition(float time) override;
    void ClearDialogueFader() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateFollowTarget(float dt);
    void MoveLids(float upperY, float lowerY, float duration);
    void TweenBars(float height, Finished finished);
    void FadeBorders(float alpha, Finished finished);

    void RemovePunch();

    bool sepiaVisible_ = false;
    float contentSize_ = 0;
    Vec3 punchOffset_{0, 0, 0};
    Vec3 appliedPunch_{0, 0, 0};
    Vec3 punchRest_{0, 0, 0};
    Tween punch_;
    Ref<OverlayImage> flash_;
};

template <> struct EnumInfo<VelmoMainCamera::UpdateType> {
    static constexpr std::pair<VelmoMainCamera::UpdateType, const char*> values[] = {
        {VelmoMainCamera::UpdateType::Fixed, "Fixed"},
        {VelmoMainCamera::UpdateType::Late, "Late"},
    };
};

template <> struct EnumInfo<VelmoMainCamera::CameraType> {
    static constexpr std::pair<VelmoMainCamera::CameraType, const char*> values[] = {
        {VelmoMainCamera::CameraType::Main, "Main"},
        {VelmoMainCamera::CameraType::UI, "UI"},
    };
};

} // namespace velmo
