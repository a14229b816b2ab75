#include "game/dialogue/ExpressionBalloonBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameContext.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/CameraService.h"
#include "game/dialogue/DialogPosition.h"

#include <utility>

namespace velmo {

ExpressionBalloonBox* ExpressionBalloonBox::Instance() {
    if (ExpressionBalloonBox* b = instance_.Get(); b && !b->IsDestroyPending()) return b;
    Engine& engine = Engine::Get();
    std::shared_ptr<Template> tmpl = engine.GetResources().LoadTemplate(expressionPath);
    bool& logged = GameState<MissingLogged>().value;
    if (!tmpl) {
        if (!logged) Log::Error("No emote balloon: the resource '{}' is missing", expressionPath);
        logged = true;
        return nullptr;
    }
    GameObject* go = engine.Scenes().Instantiate(*tmpl);
    if (!go) return nullptr;
    ExpressionBalloonBox* balloon = go->GetComponentInChildren<ExpressionBalloonBox>(true);
    if (!balloon) {
        if (!logged) Log::Error("The resource '{}' has no ExpressionBalloonBox component", expressionPath);
        logged = true;
        engine.Destroy(go);
        return nullptr;
    }
    // Registered before it wakes, so its own check in Awake passes.
    instance_ = balloon;
    engine.Scenes().DontDestroyOnLoad(go);
    if (!balloon->anim) balloon->anim = go->GetComponentInChildren<Animator>(true);
    if (!balloon->sr) balloon->sr = go->GetComponentInChildren<SpriteRenderer>(true);
    return balloon;
}

void ExpressionBalloonBox::Awake() {
    // An active resource wakes while it is made, before Instance() has kept it.
    if (instance_.Get() && instance_.Get() != this) {
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<ExpressionBalloonBox>(this);
    if (!anim) anim = gameObject()->GetComponentInChildren<Animator>(true);
    if (!sr) sr = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

void ExpressionBalloonBox::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

const std::string& ExpressionBalloonBox::SoundOf(Expression e) const {
    static const std::string none;
    switch (e) {
    case Expression::exclamation1:
    case Expression::exclamation2:
    case Expression::exclamation:
        return sfxExclamation;
    case Expression::question:
        return sfxQuestion;
    case Expression::angry:
        return sfxAngry;
    case Expression::heart:
    case Expression::laugh:
    case Expression::smile:
        return sfxLaugh;
    case Expression::sweat:
        return sfxSweat;
    case Expression::upset:
        return sfxUpset;
    case Expression::idea:
        return sfxIdea;
    case Expression::empty:
    case Expression::think:
        break;
    }
    return none;
}

void ExpressionBalloonBox::SetPosition(Vec2 point, Vec2 offset) {
    transform().SetPosition(Vec3(point.x + offset.x, point.y + offset.y, 0));
}

void ExpressionBalloonBox::SetCamPosition(Vec2 offset) {
    Vec3 c;
    if (auto* camera = FindService<CameraService>())
        c = camera->Position();
    else if (Camera* cam = Camera::Main())
        c = cam->gameObject()->transform.Position();
    transform().SetPosition(Vec3(c.x + offset.x, c.y + offset.y, 0));
}

void ExpressionBalloonBox::Finish() {
    showing_ = false;
    if (auto f = std::exchange(finished_, {})) f();
}

void ExpressionBalloonBox::Express(Expression expression, GameObject* target, Vec2 offset,
                                   std::function<void()> finished, bool bigger) {
    GameObject* go = gameObject();
    // The earlier emote ends here and its waiter goes on; that may start yet another emote, which is
    // completed the same way before this one starts.
    for (int guard = 0; guard < 64 && (finished_ || showing_); ++guard) {
        Tweens::Kill(go);
        if (SpriteRenderer* s = sr.Get()) Tweens::Kill(s);
        Finish();
    }
    const uint32_t show = ++show_;
    showing_ = true;
    finished_ = std::move(finished);

    if (Animator* a = anim.Get()) {
        a->Play(std::string(EnumName(expression)));
        a->Update(0);
    }
    if (const std::string& sound = SoundOf(expression); !sound.empty())
        if (auto* audio = Service<AudioService>("'ExpressionBalloonBox'")) audio->PlayOneShot(sound);
    if (target) {
        Vec3 p = DialogPosition::AnchorOf(*target);
        SetPosition(Vec2(p.x, p.y), offset);
    } else {
        SetCamPosition(offset);
    }
    SpriteRenderer* s = sr.Get();
    if (s) s->SetAlpha(1);
    const float end = bigger ? 2.0f : 1.0f;
    auto done = [this, show] {
        if (show_ == show) Finish();
    };

    if (expression == Expression::exclamation1 || expression == Expression::exclamation2) {
        go->transform.localScale = Vec3(0.2f, 0.2f, 1);
        Tween fade;
        if (s) fade = RenderTweens::Fade(s, 0, 0.25f).SetEase(Ease::OutCubic).SetDelay(0.8f).Pause();
        fade.OnComplete(done, this);
        Tweens::ShakePosition(go, 0.7f, 0.08f, 18, 90, true)
            .SetEase(Ease::Linear)
            .OnComplete([fade]() mutable { fade.Play(); }, this);
        Tweens::Scale(go, end, 0.15f).SetEase(Ease::OutQuad);
        if (!s) done();
    } else {
        go->transform.localScale = Vec3(end, 0, 1);
        Tweens::ScaleY(go, end, 0.2f)
            .SetEase(Ease::OutBack)
            .OnComplete(
                [this, done] {
                    if (SpriteRenderer* r = sr.Get())
                        RenderTweens::Fade(r, 0, 0.25f)
                            .SetEase(Ease::OutCubic)
                            .SetDelay(1)
                            .OnComplete(done, this);
                    else
                        done();
                },
                this);
    }
}

} // namespace velmo
