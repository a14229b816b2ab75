#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <string>

namespace velmo {

// The one hint balloon of the game, made on first use from the resource "InteractionBalloon" (stored
// inactive) and kept across scenes. Its animator's states carry the Icon and sign-direction names.
class InteractionBalloon : public Component {
public:
    static constexpr const char* RESOURCE_PATH = "InteractionBalloon";
    // The value names are the balloon's animator state names.
    enum class Icon {
        signInteract = 0,
        signLeft = 1,
        signRight = 2,
        signUp = 3,
        signDown = 4,
        signCompanion = 5
    };

    Ref<Animator> animator;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("animator", animator);
    }

    // Creates the balloon on first use; null (logged once) when the content has no balloon resource.
    static InteractionBalloon* Instance();
    // The balloon if it exists; never creates it.
    static InteractionBalloon* Existing() { return instance_.Get(); }
    // Shows the balloon playing that animator state.
    void Show(const std::string& state);
    void Show(Icon icon);
    void Hide();
    void SetPosition(float x, float y, float z);
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<InteractionBalloon> instance_;
    // Said once per run.
    struct MissingLogged {
        bool value = false;
    };
    bool shownOnce_ = false;
};

template <> struct EnumInfo<InteractionBalloon::Icon> {
    using I = InteractionBalloon::Icon;
    static constexpr std::pair<I, const char*> values[] = {
        {I::signInteract, "signInteract"}, {I::signLeft, "signLeft"},
        {I::signRight, "signRight"},       {I::signUp, "signUp"},
        {I::signDown, "signDown"},         {I::signCompanion, "signCompanion"},
    };
};

} // namespace velmo
