#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/controls/InputManager.h"
#include "game/core/ChapterObjectContainer.h"
#include "game/core/Gate.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/Initializer.h"
#include "game/core/InitializerChecker.h"
#include "game/core/MapInfo.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/MapReader.h"
#include "game/core/MirelEventAsset.h"
#include "game/core/MirelSendMessageIfCollide.h"
#include "game/core/OverlayImage.h"
#include "game/core/SceneLoad.h"
#include "game/core/TimeManager.h"
#include "game/core/VELMOTonvekBundleLoader.h"
#include "game/core/VariableAsset.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/commands/ExportSaveData.h"
#include "game/core/commands/GlobalVariableCondition.h"
#include "game/core/commands/LoadSaveData.h"
#include "game/core/commands/MirelFarwild.h"
#include "game/core/commands/MoveScene.h"
#include "game/core/commands/MoveSceneUsingGate.h"
#include "game/core/commands/Once.h"
#include "game/core/commands/RaiseEvent.h"
#include "game/core/commands/RandomGlobalInteger.h"
#include "game/core/commands/ResetGame.h"
#include "game/core/commands/SetBorderVisibility.h"
#include "game/core/commands/SetGlobalVariable.h"
#include "game/core/commands/SetIngameTouchVisibility.h"
#include "game/core/commands/SetLocalVariableFromGlobalVariable.h"
#include "game/core/commands/SetPauseEnability.h"
#include "game/core/commands/SetReadyToCallNextRandomEvent.h"
#include "game/core/commands/SetSecondaryTimeScaleMultiplier.h"
#include "game/core/commands/SetWeatherLevel.h"
#include "game/core/commands/SetWeatherManager.h"
#include "game/core/commands/StartOrrindive.h"
#include "game/core/commands/VelmoSavePoint.h"
#include "game/core/handlers/MirelEventRaised.h"

namespace velmo {

void RegisterGameTypes(TypeRegistry& types) {
    types.Register<InputManager>("InputManager");
    types.Register<MapNodeCanvas>("MapNodeCanvas");
    types.Register<GlobalFlowchart>("GlobalFlowchart");
    types.Register<GlobalVariableLibrary>("GlobalVariableLibrary");
    types.Register<VariableBoolAsset>("VariableBoolAsset");
    types.Register<VariableIntAsset>("VariableIntAsset");
    types.Register<VariableFloatAsset>("VariableFloatAsset");
    types.Register<VariableStringAsset>("VariableStringAsset");
    types.Register<GlobalIf>("GlobalIf");
    types.Register<GlobalElseIf>("GlobalElseIf");
    types.Register<SetGlobalVariable>("SetGlobalVariable");
    types.Register<SetLocalVariableFromGlobalVariable>("SetLocalVariableFromGlobalVariable");
    types.Register<RandomGlobalInteger>("RandomGlobalInteger");
    types.Register<Once>("Once");
    types.Register<VelmoSavePoint>("VelmoSavePoint");
    types.Register<ExportSaveData>("ExportSaveData");
    types.Register<LoadSaveData>("LoadSaveData");
    types.Register<ResetGame>("ResetGame");
    types.Register<TimeManager>("TimeManager");
    types.Register<VelmoMainManager>("VelmoMainManager");

    // Rooms, scene changes, messages and the world commands.
    types.Register<MapInfo>("MapInfo");
    types.Register<Gate>("Gate");
    types.Register<ChapterObjectContainer>("ChapterObjectContainer");
    types.Register<OverlayImage>("OverlayImage");
    types.Register<SceneLoad>("SceneLoad");
    types.Register<MirelEventAsset>("MirelEventAsset");
    types.Register<MirelEventRaised>("MirelEventRaised");
    types.Register<MirelSendMessageIfCollide>("MirelSendMessageIfCollide");
    types.Register<MoveScene>("MoveScene");
    types.Register<MoveSceneUsingGate>("MoveSceneUsingGate");
    types.Register<SetBorderVisibility>("SetBorderVisibility");
    types.Register<MirelFarwild>("MirelFarwild");
    types.Register<RaiseEvent>("RaiseEvent");
    types.Register<SetIngameTouchVisibility>("SetIngameTouchVisibility");
    types.Register<SetPauseEnability>("SetPauseEnability");
    types.Register<SetReadyToCallNextRandomEvent>("SetReadyToCallNextRandomEvent");
    types.Register<SetSecondaryTimeScaleMultiplier>("SetSecondaryTimeScaleMultiplier");
    types.Register<SetWeatherLevel>("SetWeatherLevel");
    types.Register<SetWeatherManager>("SetWeatherManager");
    types.Register<StartOrrindive>("StartOrrindive");

    types.Register<MapReader>("MapReader");

    // Start-up.
    types.Register<VELMOTonvekBundleLoader>("VELMOTonvekBundleLoader");
    types.Register<Initializer>("Initializer");
    types.Register<InitializerChecker>("InitializerChecker");

    // The main camera.
    types.Register<VelmoMainCamera>("VelmoMainCamera");
}

} // namespace velmo
