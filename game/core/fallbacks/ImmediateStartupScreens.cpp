#include "game/core/fallbacks/ImmediateStartupScreens.h"

#include "engine/core/GameObject.h"

namespace velmo {

void ImmediateStartupScreens::ShowLanguageChooser(GameObject*, std::function<void()> done) {
    if (done) done();
}

void ImmediateStartupScreens::HideLanguageChooser(GameObject* chooser) {
    if (chooser) chooser->SetActive(false);
}

void ImmediateStartupScreens::StartSplash(GameObject*, std::function<void()> done) {
    if (done) done();
}

} // namespace velmo
