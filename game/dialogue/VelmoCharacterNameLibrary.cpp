#include "game/dialogue/VelmoCharacterNameLibrary.h"

#include "game/core/GameContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace velmo {

VelmoCharacterNameLibrary* VelmoCharacterNameLibrary::Instance() {
    auto& instance = GameState<Loaded>().instance;
    if (!instance) {
        std::string error;
        instance = std::dynamic_pointer_cast<VelmoCharacterNameLibrary>(
            Engine::Get().GetResources().LoadAsset(RESOURCE_PATH, &error));
    }
    return instance.get();
}

std::shared_ptr<VelmoCharacterName> VelmoCharacterNameLibrary::GetMainCharacter(int charSay) const {
    if (charSay < 0 || charSay >= static_cast<int>(mainCharacters.size())) return nullptr;
    return mainCharacters[charSay];
}

} // namespace velmo
