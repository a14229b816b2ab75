#pragma once
#include "engine/core/Asset.h"
#include "game/dialogue/VelmoCharacterName.h"

#include <memory>
#include <vector>

namespace velmo {

// The main characters' identities in speaker order (Zuzu, Zizo, Verevuv, Zuva, Marin, Lulu, Npc), loaded
// from "VelmoCharacterNameLibrary" on first use.
class VelmoCharacterNameLibrary : public Asset {
public:
    static constexpr const char* RESOURCE_PATH = "VelmoCharacterNameLibrary";
    std::shared_ptr<VelmoCharacterName> unknown;
    std::vector<std::shared_ptr<VelmoCharacterName>> mainCharacters;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("unknown", unknown);
        v("mainCharacters", mainCharacters);
    }

    // Null when the content has no library.
    static VelmoCharacterNameLibrary* Instance();
    std::shared_ptr<VelmoCharacterName> GetMainCharacter(int charSay) const;

private:
    // One run's loaded library.
    struct Loaded {
        std::shared_ptr<VelmoCharacterNameLibrary> instance;
    };
};

} // namespace velmo
