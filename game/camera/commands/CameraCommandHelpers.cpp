#include "game/camera/commands/CameraCommandHelpers.h"

#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"

#include <cstdio>
#include <set>

namespace velmo {

VelmoMainCamera* CameraCommandHelpers::Camera(const Command& command) {
    VelmoMainCamera* cam = VelmoMainCamera::Instance();
    if (!cam) {
        static thread_local std::set<std::string> told;
        const std::string caller = CommandCaller(command);
        if (told.insert(caller).second) Log::Warning("no main camera: {} ignored", caller);
    }
    return cam;
}

std::vector<Ref<GameObject>> CameraCommandHelpers::ListOf(const Command& command,
                                                          const std::vector<Ref<GameObject>>& objects,
                                                          bool includePlayer) {
    std::vector<Ref<GameObject>> list = objects;
    if (includePlayer)
        if (auto* player = Service<PlayerService>(CommandCaller(command)))
            if (GameObject* go = player->Object()) list.emplace_back(go);
    return list;
}

std::string CameraCommandHelpers::ListText(const std::vector<Ref<GameObject>>& objects, bool includePlayer) {
    std::string s = includePlayer ? " Zuzu" : "";
    for (const Ref<GameObject>& o : objects)
        s += o ? " " + o->name : std::string(" null");
    return s;
}

std::string CameraCommandHelpers::Number(float v) {
    return ValueText::FormatFloat(v);
}

std::string CameraCommandHelpers::ColorText(Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return buf;
}

const char* CameraCommandHelpers::EaseName(Ease e) {
    return EnumName(e);
}

void CameraCommandHelpers::ContinueWhenDone(Command&, Continuation next, Tween tween, bool wait) {
    if (!wait || !tween.IsActive()) {
        next.Continue();
        return;
    }
    tween.AddWaiter([next] { next.Continue(); });
}

} // namespace velmo
