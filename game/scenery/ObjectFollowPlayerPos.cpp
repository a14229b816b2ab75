#include "game/scenery/ObjectFollowPlayerPos.h"

#include "engine/core/GameObject.h"
#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"

namespace velmo {

void ObjectFollowPlayerPos::Update() {
    if (auto* player = Service<PlayerService>("'ObjectFollowPlayerPos'"))
        if (GameObject* p = player->Object()) transform().SetPosition(p->transform.Position());
}

} // namespace velmo
