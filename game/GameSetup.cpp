#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "game/SceneLoadGateTravel.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/fallbacks/EngineAudio.h"
#include "game/core/fallbacks/GlobalWeather.h"
#include "game/core/fallbacks/ImmediateStartupScreens.h"
#include "game/core/fallbacks/TaggedPlayer.h"
#include "game/dialogue/DialogPositionAnchors.h"
#include "game/dialogue/DialogueScreens.h"
#include "game/scenery/ParallaxLayers.h"
#include "game/story/StoryProgress.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationManagerService.h"
#include "game/world/CompanionManagers.h"
#include "game/world/GateInteractables.h"
#include "game/world/InteractionMenuOnDemand.h"

#include <memory>

namespace velmo {

namespace {

// Content that defines global variables (or its own global flowchart) gets one; engine-only content does not.
bool ContentHasGlobals(Engine& engine) {
    auto& res = engine.GetResources();
    return !res.List(GlobalFlowchart::GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH).empty() ||
           res.LoadTemplate(GlobalFlowchart::GLOBAL_FLOWCHART_RESOURCE_PATH) != nullptr;
}

// The services that are no scene object: adapters over managers that live for the whole run, and what
// answers while a subsystem's object is not there.
void ProvideServices(GameContext& context) {
    context.Provide<DialogueService>(std::make_unique<DialogueScreens>());
    context.Provide<DialogAnchorService>(std::make_unique<DialogPositionAnchors>());
    context.Provide<LocalizationService>(std::make_unique<LocalizationManagerService>());
    context.Provide<GateInteractionService>(std::make_unique<GateInteractables>());
    context.Provide<GateTravelService>(std::make_unique<SceneLoadGateTravel>());
    context.Provide<CompanionService>(std::make_unique<CompanionManagers>());
    context.Provide<InteractionMenuService>(std::make_unique<InteractionMenuOnDemand>());
    context.Provide<ProgressService>(std::make_unique<StoryProgress>());
    context.Provide<ParallaxService>(std::make_unique<ParallaxLayers>());

    context.ProvideFallback<PlayerService>(std::make_unique<TaggedPlayer>());
    context.ProvideFallback<AudioService>(std::make_unique<EngineAudio>());
    context.ProvideFallback<WeatherService>(std::make_unique<GlobalWeather>());
    context.ProvideFallback<StartupScreenService>(std::make_unique<ImmediateStartupScreens>());
}

} // namespace

void SetUpGame(Engine& engine) {
    // One run of the game: everything its managers hold dies with this engine.
    auto* context = static_cast<GameContext*>(engine.AddModule(std::make_unique<GameContext>(engine)));
    ProvideServices(*context);

    FlowRuntime* rt = engine.GetModule<FlowRuntime>();
    if (!rt) return;
    rt->Saves().SetHistory(std::make_unique<SaveHistory>());
    rt->Saves().loadSavedGame = [](const std::string& key) {
        if (!VelmoSaveManager::ReadSaveHistory(key)) return false;
        RuntimeSaves::History()->LoadLatestSavePoint();
        return true;
    };
    rt->globalFlowchart = [] { return static_cast<Flowchart*>(GlobalFlowchart::Existing()); };
    if (ContentHasGlobals(engine))
        rt->flowchartCreated.Connect([](Flowchart&) { GlobalFlowchart::InitInstance(); });
}

} // namespace velmo
