#include "game/camera/commands/TweenScreen.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"
#include "game/core/OverlayImage.h"

#include <functional>

namespace velmo {

using H = CameraCommandHelpers;

std::string TweenScreen::GetSummary() const {
    return std::string(EnumName(layerMode)) + " " + H::EaseName(ease) + " to " + H::ColorText(toColor) + " " +
           H::Number(time) + "s";
}

void TweenScreen::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    Object* layer = nullptr;
    std::function<Color()> get;
    std::function<void(Color)> set;
    if (layerMode == MODE::aboveDialog) {
        Ref<OverlayImage> ref = cam->screenOverlay;
        layer = ref.Get();
        get = [ref] { return ref ? ref->color : Color(); };
        set = [ref](Color c) {
            if (OverlayImage* o = ref.Get()) o->color = c;
        };
    } else {
        Ref<SpriteRenderer> ref = cam->dialogueFader;
        layer = ref.Get();
        get = [ref] { return ref ? ref->color : Color(); };
        set = [ref](Color c) {
            if (SpriteRenderer* sr = ref.Get()) sr->color = c;
        };
    }
    if (!layer) {
        Log::Warning("{}: the camera has no {} layer; nothing is tinted", Where(), EnumName(layerMode));
        return Continue();
    }
    // A new tint replaces one still running (whose waiting block goes on).
    Tweens::Kill(layer);
    if (time <= 0) {
        set(toColor);
        return Continue();
    }
    if (setFromColor) set(fromColor);
    Tween t = Tweens::To(layer, get, set, toColor, time).SetEase(ease);
    H::ContinueWhenDone(*this, MakeContinuation(), t, waitForCompletion);
}

} // namespace velmo
