#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace velmo {

class VelmoMainCamera;

// What the camera and screen commands share: the camera they drive, the list of objects they centre on,
// their summary texts and the wait for a tween.
class CameraCommandHelpers {
public:
    // The game's camera, or null with a warning naming the command (once per command).
    static VelmoMainCamera* Camera(const Command& command);
    // The entries of `objects`, then the player when asked (the player as the rest of the game sees it).
    static std::vector<Ref<GameObject>>
    ListOf(const Command& command, const std::vector<Ref<GameObject>>& objects, bool includePlayer);
    // " Zuzu" when the player is included, then " name" or " null" per entry.
    static std::string ListText(const std::vector<Ref<GameObject>>& objects, bool includePlayer);
    // A number as the summaries write it (no trailing zeros).
    static std::string Number(float v);
    static std::string ColorText(Color c);
    static const char* EaseName(Ease e);
    // Continues the block when the tween ends (however it ends), or at once without wait or tween.
    static void ContinueWhenDone(Command& command, Continuation next, Tween tween, bool wait);
};

} // namespace velmo
