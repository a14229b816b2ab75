#include "game/camera/ScreenMultiplyConnector.h"

#include "engine/core/GameObject.h"

namespace velmo {

void ScreenMultiplyConnector::Start() {
    sr = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
}

void ScreenMultiplyConnector::Update() {
    if (SpriteRenderer* s = sr.Get()) s->GetMaterial().SetColor(COLOR, s->color);
}

} // namespace velmo
