#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>
#include <string>

namespace velmo {

// The one emote balloon of the game: a small animated sign over a character (exclamation, question,
// heart, ...) that pops in with its own sound, stays a moment and fades. Made on first use from the
// resource "ExpressionBalloon" and kept across scenes.
class ExpressionBalloonBox : public Component {
public:
    static constexpr const char* expressionPath = "ExpressionBalloon";
    // The value names are the balloon's animator state names.
    enum class Expression {
        empty = 0,
        exclamation1 = 1,
        question = 2,
        exclamation2 = 3,
        angry = 4,
        heart = 5,
        laugh = 6,
        smile = 7,
        sweat = 8,
        think = 9,
        upset = 10,
        idea = 11,
        exclamation = 12
    };

    Ref<Animator> anim;
    Ref<SpriteRenderer> sr;
    std::string sfxAngry;
    std::string sfxExclamation;
    std::string sfxIdea;
    std::string sfxLaugh;
    std::string sfxQuestion;
    std::string sfxSweat;
    std::string sfxUpset;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("sfxAngry", sfxAngry);
        v("sfxExclamation", sfxExclamation);
        v("sfxIdea", sfxIdea);
        v("sfxLaugh", sfxLaugh);
        v("sfxQuestion", sfxQuestion);
        v("sfxSweat", sfxSweat);
        v("sfxUpset", sfxUpset);
    }

    // Creates the balloon on first use; null (logged once) when the content has no balloon resource.
    static ExpressionBalloonBox* Instance();
    static ExpressionBalloonBox* Existing() { return instance_.Get(); }

    // Shows one emote at the target's balloon anchor (over the camera without a target) plus the offset;
    // `finished` runs once it has faded. An emote still showing is completed first, so whoever waits for
    // it goes on.
    void Express(Expression expression, GameObject* target, Vec2 offset, std::function<void()> finished,
                 bool bigger);
    void SetPosition(Vec2 point, Vec2 offset);
    void SetCamPosition(Vec2 offset);
    // The sound event of an expression ("" for none).
    const std::string& SoundOf(Expression expression) const;
    bool IsShowing() const { return static_cast<bool>(finished_) || showing_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Finish();

    std::function<void()> finished_;
    bool showing_ = false;
    uint32_t show_ = 0;
    static inline Ref<ExpressionBalloonBox> instance_;
    struct MissingLogged {
        bool value = false;
    };
};

template <> struct EnumInfo<ExpressionBalloonBox::Expression> {
    using E = ExpressionBalloonBox::Expression;
    static constexpr std::pair<E, const char*> values[] = {
        {E::empty, "empty"},
        {E::exclamation1, "exclamation1"},
        {E::question, "question"},
        {E::exclamation2, "exclamation2"},
        {E::angry, "angry"},
        {E::heart, "heart"},
        {E::laugh, "laugh"},
        {E::smile, "smile"},
        {E::sweat, "sweat"},
        {E::think, "think"},
        {E::upset, "upset"},
        {E::idea, "idea"},
        {E::exclamation, "exclamation"},
    };
};

} // namespace velmo
