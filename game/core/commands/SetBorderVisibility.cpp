#include "game/core/commands/SetBorderVisibility.h"

#include "game/core/OverlayImage.h"
#include "game/core/SceneLoad.h"

namespace velmo {

void SetBorderVisibility::OnEnter() {
    if (SceneLoad* loader = SceneLoad::Instance())
        for (OverlayImage* img : {loader->border.Get(), loader->borderTop.Get(), loader->borderBot.Get()})
            if (img) img->gameObject()->SetActive(visible);
    Continue();
}

} // namespace velmo
