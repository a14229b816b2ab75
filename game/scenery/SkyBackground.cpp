/*
 * Looks up the sky object and its sprite renderer afresh on each call and stores neither, so
 * callers must handle null.
 */
#include "game/scenery/SkyBackground.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace velmo {

SpriteRenderer* SkyBackground::Renderer() const {
    return gameObject()->GetComponent<SpriteRenderer>();
}

SkyBackground* SkyBackground::Find(bool includeInactive) {
    return Engine::Get().Scenes().FindObjectOfType<SkyBackground>(includeInactive);
}

} // namespace velmo
