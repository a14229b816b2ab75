#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

void Mask::Awake() {
    RectTransform::Of(*gameObject());
}

} // namespace velmo
