#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

void LayoutElement::SetDirty() {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

} // namespace velmo
