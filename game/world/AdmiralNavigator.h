#pragma once
#include "game/world/CatNavigator.h"

namespace velmo {

// The admiral: the cat guide, whose transitions wear the brace from chapter 2 on.
class AdmiralNavigator : public CatNavigator {
public:
    static constexpr const char* ANIM_CAUTIOUS_WBRACE = "wBraceCautious";
    static constexpr const char* ANIM_STRETCH_WBRACE = "wBraceStretch";
    static constexpr const char* ANIM_TRANS_WALKTOIDLE_WBRACE = "wBraceWalkToIdle";
    static constexpr const char* ANIM_TRANS_IDLETOWALK_WBRACE = "wBraceIdleToWalk";
    static constexpr const char* ANIM_TRANS_SITTOIDLE_WBRACE = "wBraceSitToIdle";
    static constexpr const char* ANIM_TRANS_SITTOWALK_WBRACE = "wBraceSitToWalk";
    static constexpr int BRACE_CHAPTER = 2;

    template <class V> void Fields(V& v) { CatNavigator::Fields(v); }

protected:
    const char* WalkToIdleClip() const override;
    const char* SitToIdleClip() const override;
    const char* SitToWalkClip() const override;
    const char* IdleToWalkClip() const override;

private:
    static bool WearsBrace();
};

} // namespace velmo
