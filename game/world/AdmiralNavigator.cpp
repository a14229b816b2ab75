#include "game/world/AdmiralNavigator.h"

#include "game/core/GlobalVariableLibrary.h"

namespace velmo {

bool AdmiralNavigator::WearsBrace() {
    GlobalVariableLibrary* lib = GlobalVariableLibrary::Instance();
    return lib && lib->general_chapter && lib->general_chapter->RuntimeValue() >= BRACE_CHAPTER;
}

const char* AdmiralNavigator::WalkToIdleClip() const {
    return WearsBrace() ? ANIM_TRANS_WALKTOIDLE_WBRACE : ANIM_TRANS_WALKTOIDLE;
}
const char* AdmiralNavigator::SitToIdleClip() const {
    return WearsBrace() ? ANIM_TRANS_SITTOIDLE_WBRACE : ANIM_TRANS_SITTOIDLE;
}
const char* AdmiralNavigator::SitToWalkClip() const {
    return WearsBrace() ? ANIM_TRANS_SITTOWALK_WBRACE : ANIM_TRANS_SITTOWALK;
}
const char* AdmiralNavigator::IdleToWalkClip() const {
    return WearsBrace() ? ANIM_TRANS_IDLETOWALK_WBRACE : ANIM_TRANS_IDLETOWALK;
}

} // namespace velmo
