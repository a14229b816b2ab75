#include "game/core/commands/Once.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "game/core/GlobalFlowchart.h"

#include <algorithm>
#include <cctype>

namespace velmo {

void Once::OnEnter() {
    bool blank = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) {
        Scene* scene = Engine::Get().Scenes().GetActiveScene();
        key = (scene ? scene->Name() : std::string()) + "." + GetFlowchart()->GetName() + "." +
              ParentBlock()->Name() + "." + std::to_string(ItemId());
    }
    Condition::OnEnter();
}

bool Once::EvaluateCondition() {
    GlobalFlowchart* g = GlobalFlowchart::GetFlowchart();
    return !g || !g->CheckIfEncounteredCommandOnce(key);
}

void Once::OnConditionEvaluated(bool) {
    if (GlobalFlowchart* g = GlobalFlowchart::GetFlowchart()) g->AddEncounteredCommandOnce(key);
}

} // namespace velmo
