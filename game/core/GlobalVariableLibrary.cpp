#include "game/core/GlobalVariableLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace velmo {

GlobalVariableLibrary* GlobalVariableLibrary::Instance() {
    auto lib = Engine::Get().GetResources().Load<GlobalVariableLibrary>(RESOURCE_PATH);
    return lib.get(); // the resource store keeps it for the run
}

} // namespace velmo
