#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/controls/InputManager.h"
#include "game/controls/commands/InputControllerCondition.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/TimeManager.h"
#include "game/core/VariableAsset.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/commands/ExportSaveData.h"
#include "game/core/commands/GlobalVariableCondition.h"
#include "game/core/commands/LoadSaveData.h"
#include "game/core/commands/Once.h"
#include "game/core/commands/PositionIf.h"
#include "game/core/commands/RandomGlobalInteger.h"
#include "game/core/commands/ResetGame.h"
#include "game/core/commands/SetGlobalVariable.h"
#include "game/core/commands/SetLocalVariableFromGlobalVariable.h"
#include "game/core/commands/SetVariableFromPosition.h"
#include "game/core/commands/VelmoSavePoint.h"
#include "game/text/ButtonLegendLibrary.h"
#include "game/text/ButtonLegendUI.h"
#include "game/text/FlowchartLocalization.h"
#include "game/text/LocalizationKey.h"
#include "game/text/LocalizationManagerLibrary.h"
#include "game/text/LocalizedGlyphex.h"
#include "game/text/LocalizedTextMesh.h"
#include "game/text/LocalizedTextUtility.h"
#include "game/text/TypeWriterGlyphex.h"
#include "game/text/TypeWriterGlyphexUI.h"

namespace velmo {

void RegisterGameTypes(TypeRegistry& types) {
    types.Register<InputManager>("InputManager");
    types.Register<InputControllerIf>("InputControllerIf");
    types.Register<InputControllerElseIf>("InputControllerElseIf");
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
    types.Register<PositionIf>("PositionIf");
    types.Register<SetVariableFromPosition>("SetVariableFromPosition");
    types.Register<VelmoSavePoint>("VelmoSavePoint");
    types.Register<ExportSaveData>("ExportSaveData");
    types.Register<LoadSaveData>("LoadSaveData");
    types.Register<ResetGame>("ResetGame");
    types.Register<LocalizationKey>("LocalizationKey");
    types.Register<LocalizationManagerLibrary>("LocalizationManagerLibrary");
    types.Register<FlowchartLocalization>("FlowchartLocalization");
    types.Register<ButtonLegendLibrary>("ButtonLegendLibrary");
    types.Register<KeyboardKeyData>("KeyboardKeyData");
    types.Register<GamepadButtonData>("GamepadButtonData");
    types.Register<MobileButtonData>("MobileButtonData");
    types.Register<LocalizedGlyphex>("LocalizedGlyphex");
    types.Register<LocalizedTextMesh>("LocalizedTextMesh");
    types.Register<LocalizedTextUtility>("LocalizedTextUtility");
    types.Register<ButtonLegendUI>("ButtonLegendUI");
    types.Register<TypeWriterGlyphexUI>("TypeWriterGlyphexUI");
    types.Register<TypeWriterGlyphex>("TypeWriterGlyphex");
    types.Register<TimeManager>("TimeManager");
    types.Register<VelmoMainManager>("VelmoMainManager");
    RegisterGameAudioTypes(types);
}

} // namespace velmo
