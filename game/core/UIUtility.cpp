#include "game/core/UIUtility.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

void UIUtility::RefreshContentFitter(RectTransform* transform) {
    if (!transform || !transform->gameObject()->ActiveSelf()) return;
    for (GameObject* child : transform->gameObject()->Children())
        RefreshContentFitter(child->GetComponent<RectTransform>());
    if (auto* group = transform->gameObject()->GetComponent<LayoutGroup>()) {
        group->CalculateLayoutInputHorizontal();
        group->SetLayoutHorizontal();
        group->CalculateLayoutInputVertical();
        group->SetLayoutVertical();
    }
    if (transform->gameObject()->GetComponent<ContentSizeFitter>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*transform);
}

} // namespace velmo
