#include "game/GameTypes.h"

#include "engine/core/OperationRegistry.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/camera/CameraRegister.h"
#include "game/camera/CanvasCameraFinder.h"
#include "game/camera/GrayscaleTransparentController.h"
#include "game/camera/PixelPerfectCameraSync.h"
#include "game/camera/RiftDetectedCameraEffect.h"
#include "game/camera/ScreenMultiplyConnector.h"
#include "game/camera/ScreenTransitionBite.h"
#include "game/camera/SetCanvasToCamera.h"
#include "game/camera/ShaderLerp.h"
#include "game/camera/SpriteGrayscaleController.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/ZizoSpellCameraEffect.h"
#include "game/camera/commands/CameraCenterToObjects.h"
#include "game/camera/commands/CameraCenterToPlayerImmediately.h"
#include "game/camera/commands/CameraFollowPlayer.h"
#include "game/camera/commands/CameraMirel.h"
#include "game/camera/commands/CameraSize.h"
#include "game/camera/commands/CameraTrackObjects.h"
#include "game/camera/commands/Desintegration.h"
#include "game/camera/commands/HideAllBorder.h"
#include "game/camera/commands/HideCinematicBar.h"
#include "game/camera/commands/MoveCameraX.h"
#include "game/camera/commands/ScreenShakeCommand.h"
#include "game/camera/commands/SetCameraBounds.h"
#include "game/camera/commands/SetCameraUpdateType.h"
#include "game/camera/commands/SetRiftDetectedEffect.h"
#include "game/camera/commands/ShowCinematicBar.h"
#include "game/camera/commands/ShowZizoSpellEffect.h"
#include "game/camera/commands/TweenScreen.h"
#include "game/controls/InputManager.h"
#include "game/controls/MenuButton.h"
#include "game/controls/MobileInputButton.h"
#include "game/controls/MobileInputButtonManager.h"
#include "game/controls/VelmoInputModule.h"
#include "game/controls/commands/InputControllerCondition.h"
#include "game/core/ChapterObjectContainer.h"
#include "game/core/Gate.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/Initializer.h"
#include "game/core/InitializerChecker.h"
#include "game/core/InteractionItemObject.h"
#include "game/core/InteractionObject.h"
#include "game/core/MapInfo.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/MapReader.h"
#include "game/core/MirelEventAsset.h"
#include "game/core/MirelSendMessageIfCollide.h"
#include "game/core/NavigatorTarget.h"
#include "game/core/OverlayImage.h"
#include "game/core/SceneLoad.h"
#include "game/core/TimeManager.h"
#include "game/core/VELMOTonvekBundleLoader.h"
#include "game/core/VariableAsset.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VerevuvStoryLibrary.h"
#include "game/core/commands/ExportSaveData.h"
#include "game/core/commands/GlobalVariableCondition.h"
#include "game/core/commands/IfSaveSlotExists.h"
#include "game/core/commands/LoadSaveData.h"
#include "game/core/commands/LoadSaveSlot.h"
#include "game/core/commands/MirelFarwild.h"
#include "game/core/commands/MoveScene.h"
#include "game/core/commands/MoveSceneUsingGate.h"
#include "game/core/commands/Once.h"
#include "game/core/commands/PositionIf.h"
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
#include "game/core/commands/SetVariableFromPosition.h"
#include "game/core/commands/StartOrrindive.h"
#include "game/core/commands/VelmoSavePoint.h"
#include "game/core/handlers/MirelEventRaised.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/DialogInput.h"
#include "game/dialogue/DialogPosition.h"
#include "game/dialogue/DialogPositionNPC.h"
#include "game/dialogue/ExpressionBalloonBox.h"
#include "game/dialogue/OrrinDialogMenuBox.h"
#include "game/dialogue/PasswordDialogBox.h"
#include "game/dialogue/SubDialogPosition.h"
#include "game/dialogue/VelmoCharacter.h"
#include "game/dialogue/VelmoCharacterNameLibrary.h"
#include "game/dialogue/Writer.h"
#include "game/dialogue/commands/ExpressionCommand.h"
#include "game/dialogue/commands/HideDialog.h"
#include "game/dialogue/commands/OrrinDialogMenu.h"
#include "game/dialogue/commands/OrrinDialogMenuSelectOption.h"
#include "game/dialogue/commands/OrrinSay.h"
#include "game/dialogue/commands/OrrinSayFollower.h"
#include "game/dialogue/commands/OrrinSayNavigator.h"
#include "game/dialogue/commands/ShowPasswordDialog.h"
#include "game/scenery/AfterImage.h"
#include "game/scenery/AfterImageManager.h"
#include "game/scenery/BirdBehavior.h"
#include "game/scenery/CloudManager.h"
#include "game/scenery/HorizontalMovingObject.h"
#include "game/scenery/ObjectFollowPlayerPos.h"
#include "game/scenery/Parallax.h"
#include "game/scenery/ParallaxCloud.h"
#include "game/scenery/PartSys_StoneParticle_Controller.h"
#include "game/scenery/PixelPerfectScale.h"
#include "game/scenery/ShakeObjectPreset.h"
#include "game/scenery/SinewaveMove.h"
#include "game/scenery/SkyBackground.h"
#include "game/scenery/VFX_Butterfly_controller.h"
#include "game/scenery/VFX_motorbike_controller.h"
#include "game/scenery/Vehicle.h"
#include "game/scenery/WeatherManager.h"
#include "game/scenery/commands/ChangeRendererMaterial.h"
#include "game/scenery/commands/ChangeSprite.h"
#include "game/scenery/commands/ChangeSpriteFromVariable.h"
#include "game/scenery/commands/ParticleStart.h"
#include "game/scenery/commands/ParticleStop.h"
#include "game/scenery/commands/SetImageAlpha.h"
#include "game/scenery/commands/SetObjectDirection.h"
#include "game/scenery/commands/SetObjectDirectionToObject.h"
#include "game/scenery/commands/SetObjectPosition.h"
#include "game/scenery/commands/SetObjectPositionToFollower.h"
#include "game/scenery/commands/SetWeatherLevel.h"
#include "game/scenery/commands/SetWeatherManager.h"
#include "game/scenery/commands/ShakeObject.h"
#include "game/scenery/commands/StopTweenObject.h"
#include "game/scenery/commands/TweenCanvasObjectPositionByDuration.h"
#include "game/scenery/commands/TweenFollowerPositionByDuration.h"
#include "game/scenery/commands/TweenFollowerPositionBySpeed.h"
#include "game/scenery/commands/TweenGlyphexColor.h"
#include "game/scenery/commands/TweenNavigatorPositionByDuration.h"
#include "game/scenery/commands/TweenNavigatorPositionBySpeed.h"
#include "game/scenery/commands/TweenObjectPositionByDuration.h"
#include "game/scenery/commands/TweenObjectPositionBySpeed.h"
#include "game/scenery/commands/TweenPlayerPositionByDuration.h"
#include "game/scenery/commands/TweenPlayerPositionBySpeed.h"
#include "game/scenery/playerTriggerAction.h"
#include "game/story/AchievementData.h"
#include "game/story/CollectibleItem.h"
#include "game/story/CollectibleLibrary.h"
#include "game/story/NotificationManager.h"
#include "game/story/NotificationUI.h"
#include "game/story/QuestData.h"
#include "game/story/VELMOMobileAchievementManager.h"
#include "game/story/commands/AddCollectible.h"
#include "game/story/commands/AddFairyTale.h"
#include "game/story/commands/AddItemToInventory.h"
#include "game/story/commands/AddQuestProgress.h"
#include "game/story/commands/AddQuestToBucketList.h"
#include "game/story/commands/AddQuestToToDoList.h"
#include "game/story/commands/ClearToDoList.h"
#include "game/story/commands/InventoryCondition.h"
#include "game/story/commands/QuestCondition.h"
#include "game/story/commands/RemoveAllItemFromInventory.h"
#include "game/story/commands/RemoveItemFromInventory.h"
#include "game/story/commands/ResetAllAchievements.h"
#include "game/story/commands/UnlockAchievement.h"
#include "game/story/commands/UnlockAllAchievements.h"
#include "game/text/ButtonLegendLibrary.h"
#include "game/text/ButtonLegendUI.h"
#include "game/text/FlowchartLocalization.h"
#include "game/text/FlowchartTextCategory.h"
#include "game/text/LocalizationKey.h"
#include "game/text/LocalizationManagerLibrary.h"
#include "game/text/LocalizedGlyphex.h"
#include "game/text/LocalizedTextMesh.h"
#include "game/text/LocalizedTextUtility.h"
#include "game/text/TypeWriterGlyphex.h"
#include "game/text/TypeWriterGlyphexUI.h"
#include "game/world/AdmiralNavigator.h"
#include "game/world/AnimationEventEmptyFunction.h"
#include "game/world/AnimationEventZizo.h"
#include "game/world/AnimationEventZuzu.h"
#include "game/world/AutomatedFacingController.h"
#include "game/world/BirdInterractController.h"
#include "game/world/CatNavigator.h"
#include "game/world/CharacterFollower.h"
#include "game/world/CharacterFollowerAdmiral.h"
#include "game/world/CharacterInteract.h"
#include "game/world/FollowerManager.h"
#include "game/world/HumanNavigator.h"
#include "game/world/InteractableObjectControlFromCollision.h"
#include "game/world/InteractableObject_MirelMessage.h"
#include "game/world/InteractableObject_MoveScene.h"
#include "game/world/InteractableObject_OpenInteractionMenu.h"
#include "game/world/InteractableObject_ShowIcon.h"
#include "game/world/InteractionBalloon.h"
#include "game/world/InteractionMenu.h"
#include "game/world/InteractionOptionUI.h"
#include "game/world/NPCController.h"
#include "game/world/NavigatorManager.h"
#include "game/world/PlayerAutomatedController.h"
#include "game/world/PlayerCollider.h"
#include "game/world/PlayerController.h"
#include "game/world/SetFollowerPosition.h"
#include "game/world/Surface.h"
#include "game/world/WalkingSoundComponent.h"
#include "game/world/ZizoController.h"
#include "game/world/ZuzuZizoController.h"
#include "game/world/commands/ClearTargetRoom.h"
#include "game/world/commands/DisableAutomatedFacing.h"
#include "game/world/commands/EnableAutomatedFacing.h"
#include "game/world/commands/EnableInteraction.h"
#include "game/world/commands/FollowerIf.h"
#include "game/world/commands/LookAtPlayer.h"
#include "game/world/commands/MovePlayerToInteract.h"
#include "game/world/commands/OpenInteractionMenu.h"
#include "game/world/commands/PlayAnimationPlayer.h"
#include "game/world/commands/PlayAnimationPlayerString.h"
#include "game/world/commands/PlayAnimationPlayerZizo.h"
#include "game/world/commands/PlayFollowerAnimState.h"
#include "game/world/commands/PlayNavigatorAnimState.h"
#include "game/world/commands/RemoveFollower.h"
#include "game/world/commands/RemoveNavigator.h"
#include "game/world/commands/ResetBlockedGates.h"
#include "game/world/commands/SetAnimationController.h"
#include "game/world/commands/SetCurrentRoom.h"
#include "game/world/commands/SetFollowerDirection.h"
#include "game/world/commands/SetFollowerDirectionToObject.h"
#include "game/world/commands/SetFollowerPaused.h"
#include "game/world/commands/SetGateBlock.h"
#include "game/world/commands/SetInteraction.h"
#include "game/world/commands/SetInteractionPosition.h"
#include "game/world/commands/SetNPCOrrindiveFlowerVisibility.h"
#include "game/world/commands/SetNPCPatrolPaused.h"
#include "game/world/commands/SetNPCPatrolPosition.h"
#include "game/world/commands/SetNPCPatroling.h"
#include "game/world/commands/SetNavigatorDirection.h"
#include "game/world/commands/SetNavigatorDirectionToObject.h"
#include "game/world/commands/SetNavigatorPauseState.h"
#include "game/world/commands/SetPlayerActive.h"
#include "game/world/commands/SetPlayerControl.h"
#include "game/world/commands/SetPlayerDirection.h"
#include "game/world/commands/SetPlayerDirectionToObject.h"
#include "game/world/commands/SetPlayerMaterial.h"
#include "game/world/commands/SetPlayerMoveLeftRightEnability.h"
#include "game/world/commands/SetPlayerOpacity.h"
#include "game/world/commands/SetTargetRoom.h"
#include "game/world/commands/SpawnFollower.h"
#include "game/world/commands/SpawnNavigator.h"
#include "game/world/commands/SpawnNavigatorZizo.h"
#include "game/world/handlers/GoTo.h"
#include "game/world/handlers/InteractableObjectCantDoInteraction.h"
#include "game/world/handlers/InteractableObjectInteraction.h"
#include "game/world/handlers/InteractableObjectItem.h"
#include "game/world/handlers/InteractableObjectMirelMessage.h"
#include "game/world/handlers/InteractableObjectNoItemInteraction.h"
#include "game/world/handlers/InteractionMenuCancel.h"

namespace velmo {

namespace {

void RegisterWorldTypes(TypeRegistry& types) {
    types.Register<PlayerController>("PlayerController");
    types.Register<PlayerCollider>("PlayerCollider");
    types.Register<PlayerAutomatedController>("PlayerAutomatedController");
    types.Register<Surface>("Surface");
    types.Register<AnimationEventZuzu>("AnimationEventZuzu");
    types.Register<AnimationEventZizo>("AnimationEventZizo");
    types.Register<AnimationEventEmptyFunction>("AnimationEventEmptyFunction");
    types.Register<CharacterInteract>("CharacterInteract");
    types.Register<InteractionBalloon>("InteractionBalloon");
    types.Register<InteractableObject>("InteractableObject");
    types.Register<InteractableObject_MirelMessage>("InteractableObject_MirelMessage");
    types.Register<InteractableObject_OpenInteractionMenu>("InteractableObject_OpenInteractionMenu");
    types.Register<InteractableObject_ShowIcon>("InteractableObject_ShowIcon");
    types.Register<InteractableObject_MoveScene>("InteractableObject_MoveScene");
    types.Register<BirdInterractController>("BirdInterractController");
    types.Register<InteractableObjectControlFromCollision>("InteractableObjectControlFromCollision");
    types.Register<InteractionObject>("InteractionObject");
    types.Register<InteractionItemObject>("InteractionItemObject");
    types.Register<InteractionMenu>("InteractionMenu");
    types.Register<InteractionOptionUI>("InteractionOptionUI");
    types.Register<OpenInteractionMenu>("OpenInteractionMenu");
    types.Register<InteractionMenuCancel>("InteractionMenuCancel");

    types.Register<MovePlayerToInteract>("MovePlayerToInteract");
    types.Register<PlayAnimationPlayer>("PlayAnimationPlayer");
    types.Register<PlayAnimationPlayerZizo>("PlayAnimationPlayerZizo");
    types.Register<PlayAnimationPlayerString>("PlayAnimationPlayerString");
    types.Register<SetAnimationController>("SetAnimationController");
    types.Register<SetPlayerActive>("SetPlayerActive");
    types.Register<SetPlayerControl>("SetPlayerControl");
    types.Register<SetPlayerDirection>("SetPlayerDirection");
    types.Register<SetPlayerDirectionToObject>("SetPlayerDirectionToObject");
    types.Register<SetPlayerMaterial>("SetPlayerMaterial");
    types.Register<SetPlayerMoveLeftRightEnability>("SetPlayerMoveLeftRightEnability");
    types.Register<SetPlayerOpacity>("SetPlayerOpacity");
    types.Register<EnableInteraction>("EnableInteraction");
    types.Register<SetInteraction>("SetInteraction");
    types.Register<SetInteractionPosition>("SetInteractionPosition");

    types.Register<InteractableObjectMirelMessage>("InteractableObjectMirelMessage");
    types.Register<InteractableObjectInteraction>("InteractableObjectInteraction");
    types.Register<InteractableObjectItem>("InteractableObjectItem");
    types.Register<InteractableObjectNoItemInteraction>("InteractableObjectNoItemInteraction");
    types.Register<InteractableObjectCantDoInteraction>("InteractableObjectCantDoInteraction");
    types.Register<GoTo>("GoTo");

    // Navigators, followers, NPCs and scene walkers.
    types.Register<AdmiralNavigator>("AdmiralNavigator");
    types.Register<AutomatedFacingController>("AutomatedFacingController");
    types.Register<CatNavigator>("CatNavigator");
    types.Register<CharacterFollower>("CharacterFollower");
    types.Register<CharacterFollowerAdmiral>("CharacterFollowerAdmiral");
    types.Register<FollowerManager>("FollowerManager");
    types.Register<HumanNavigator>("HumanNavigator");
    types.Register<NPCController>("NPCController");
    types.Register<NavigatorManager>("NavigatorManager");
    types.Register<SetFollowerPosition>("SetFollowerPosition");
    types.Register<WalkingSoundComponent>("WalkingSoundComponent");
    types.Register<ZizoController>("ZizoController");
    types.Register<ZuzuZizoController>("ZuzuZizoController");
    types.Register<NavigatorTarget>("NavigatorTarget");
    types.Register<ClearTargetRoom>("ClearTargetRoom");
    types.Register<DisableAutomatedFacing>("DisableAutomatedFacing");
    types.Register<EnableAutomatedFacing>("EnableAutomatedFacing");
    types.Register<FollowerIf>("FollowerIf");
    types.Register<LookAtPlayer>("LookAtPlayer");
    types.Register<PlayFollowerAnimState>("PlayFollowerAnimState");
    types.Register<PlayNavigatorAnimState>("PlayNavigatorAnimState");
    types.Register<RemoveFollower>("RemoveFollower");
    types.Register<RemoveNavigator>("RemoveNavigator");
    types.Register<ResetBlockedGates>("ResetBlockedGates");
    types.Register<SetCurrentRoom>("SetCurrentRoom");
    types.Register<SetFollowerDirection>("SetFollowerDirection");
    types.Register<SetFollowerDirectionToObject>("SetFollowerDirectionToObject");
    types.Register<SetFollowerPaused>("SetFollowerPaused");
    types.Register<SetGateBlock>("SetGateBlock");
    types.Register<SetNPCOrrindiveFlowerVisibility>("SetNPCOrrindiveFlowerVisibility");
    types.Register<SetNPCPatrolPaused>("SetNPCPatrolPaused");
    types.Register<SetNPCPatrolPosition>("SetNPCPatrolPosition");
    types.Register<SetNPCPatroling>("SetNPCPatroling");
    types.Register<SetNavigatorDirection>("SetNavigatorDirection");
    types.Register<SetNavigatorDirectionToObject>("SetNavigatorDirectionToObject");
    types.Register<SetNavigatorPauseState>("SetNavigatorPauseState");
    types.Register<SetTargetRoom>("SetTargetRoom");
    types.Register<SpawnFollower>("SpawnFollower");
    types.Register<SpawnNavigator>("SpawnNavigator");
    types.Register<SpawnNavigatorZizo>("SpawnNavigatorZizo");

    // Operations that animation events, flowchart method calls and scene content call by name. The relay
    // alone answers SetReadyToMove and EmitRunParticle on the player, so each event acts once.
    OperationRegistry& ops = types.Operations();
    ops.Add("SetReadyToMove", &AnimationEventZuzu::SetReadyToMove);
    ops.Add("EmitRunParticle", &AnimationEventZuzu::EmitRunParticle);
    ops.Add("SetReadyToMove", &AnimationEventZizo::SetReadyToMove);
    ops.Add("DestroyObject", &AnimationEventEmptyFunction::DestroyObject);
    ops.Add("PlaySound_Purr", &AnimationEventEmptyFunction::PlaySound_Purr);
    ops.Add("StartIdle", &AnimationEventEmptyFunction::StartIdle);
    ops.Add("StartWalk", &AnimationEventEmptyFunction::StartWalk);
    ops.Add("SetReadyToMove", &AnimationEventEmptyFunction::SetReadyToMove);
    ops.Add("FinishTurn", &AnimationEventEmptyFunction::FinishTurn);
    ops.Add("RunSound", &AnimationEventEmptyFunction::RunSound);

    ops.Add("SetNotReadyToMove", &PlayerController::SetNotReadyToMove);
    ops.Add("EmitRunEndParticle", &PlayerController::EmitRunEndParticle);
    ops.Add("stepSound", &PlayerController::stepSound);
    ops.Add("FinishTurn", &PlayerController::FinishTurn);
    ops.Add("CancelTurn", &PlayerController::CancelTurn);
    ops.Add("BrakeEnd", &PlayerController::BrakeEnd);
    ops.Add("ResetIdleTimer", &PlayerController::ResetIdleTimer);
    ops.Add("PlaySwishSFX", &PlayerController::PlaySwishSFX);
    ops.Add("SetControllable", &PlayerController::SetControllable);
    ops.Add("toggleControllable", &PlayerController::toggleControllable);
    ops.Add("ResetPlayer", &PlayerController::ResetPlayer);
    ops.Add("SetActive", &PlayerController::SetActive);
    ops.Add("SetAvaibilityToInteract", &PlayerController::SetAvaibilityToInteract);
    ops.Add("FlipDirection", &PlayerController::FlipDirection);
    ops.Add("SetEnableMoveLeftRight", &PlayerController::SetEnableMoveLeftRight);
    ops.Add("SetAnimationToZuzu", &PlayerController::SetAnimationToZuzu);
    ops.Add("SetAnimationToZizo", &PlayerController::SetAnimationToZizo);
    ops.Add("SetMaterial", &PlayerController::SetMaterial);
    ops.Add("OrrindiveFlowerBloom", &PlayerController::OrrindiveFlowerBloom);
    ops.Add("StartIdle", &CatNavigator::StartIdle);
    ops.Add("StartWalk", &CatNavigator::StartWalk);
    ops.Add("ResetTimerIdle", &CatNavigator::ResetTimerIdle);
    ops.Add("PlaySound_Purr", &CatNavigator::PlaySound_Purr);
    ops.Add("ChangeStateToTickled", &CatNavigator::ChangeStateToTickled);
    ops.Add("WalkSound", &WalkingSoundComponent::WalkSound);
    ops.Add("RunSound", &WalkingSoundComponent::RunSound);
    ops.Add("OrrindiveFlowerSetVisibility", &PlayerController::OrrindiveFlowerSetVisibility);
    void (PlayerController::*setAnimation)(const std::string&) = &PlayerController::SetAnimation;
    ops.Add("SetAnimation", setAnimation);

    ops.Add("ClearInteract", &InteractableObject::ClearInteract);
    ops.Add("SetCanBeFlipped", &InteractableObject::SetCanBeFlipped);
    ops.Add("SetHaveInteractPosition", &InteractableObject::SetHaveInteractPosition);
    ops.Add("SetToDefaultNPCHitbox", &InteractableObject_OpenInteractionMenu::SetToDefaultNPCHitbox);
}

void RegisterStoryTypes(TypeRegistry& types) {
    types.Register<QuestData>("QuestData");
    types.Register<CollectibleItem>("CollectibleItem");
    types.Register<CollectibleLibrary>("CollectibleLibrary");
    types.Register<AchievementData>("AchievementData");
    types.Register<NotificationManager>("NotificationManager");
    types.Register<NotificationUI>("NotificationUI");
    types.Register<VELMOMobileAchievementManager>("VELMOMobileAchievementManager");
    types.Register<AddQuestToToDoList>("AddQuestToToDoList");
    types.Register<AddQuestToBucketList>("AddQuestToBucketList");
    types.Register<AddQuestProgress>("AddQuestProgress");
    types.Register<ClearToDoList>("ClearToDoList");
    types.Register<AddItemToInventory>("AddItemToInventory");
    types.Register<RemoveItemFromInventory>("RemoveItemFromInventory");
    types.Register<RemoveAllItemFromInventory>("RemoveAllItemFromInventory");
    types.Register<AddCollectible>("AddCollectible");
    types.Register<AddFairyTale>("AddFairyTale");
    types.Register<UnlockAchievement>("UnlockAchievement");
    types.Register<UnlockAllAchievements>("UnlockAllAchievements");
    types.Register<ResetAllAchievements>("ResetAllAchievements");
    types.Register<QuestIf>("QuestIf");
    types.Register<QuestElseIf>("QuestElseIf");
    types.Register<InventoryIf>("InventoryIf");
    types.Register<InventoryElseIf>("InventoryElseIf");
}

// Weather, sky, parallax and the props that keep rooms alive.
void RegisterSceneryTypes(TypeRegistry& types) {
    types.Register<WeatherManager>("WeatherManager");
    types.Register<SkyBackground>("SkyBackground");
    types.Register<CloudManager>("CloudManager");
    types.Register<Cloud>("Cloud");
    types.Register<HorizontalMovingObject>("HorizontalMovingObject");
    types.Register<Parallax>("Parallax");
    types.Register<SinewaveMove>("SinewaveMove");
    types.Register<BirdBehavior>("BirdBehavior");
    types.Register<ParallaxCloud>("ParallaxCloud");
    types.Register<Vehicle>("Vehicle");
    types.Register<PixelPerfectScale>("PixelPerfectScale");
    types.Register<ObjectFollowPlayerPos>("ObjectFollowPlayerPos");
    types.Register<VFX_Butterfly_controller>("VFX_Butterfly_controller");
    types.Register<AfterImage>("AfterImage");
    types.Register<AfterImageManager>("AfterImageManager");
    types.Register<PartSys_StoneParticle_Controller>("PartSys_StoneParticle_Controller");
    types.Register<VFX_motorbike_controller>("VFX_motorbike_controller");
    types.Register<playerTriggerAction>("playerTriggerAction");
    types.Register<ShakeObjectPreset>("ShakeObjectPreset");
    types.Register<ChangeSprite>("ChangeSprite");
    types.Register<ChangeSpriteFromVariable>("ChangeSpriteFromVariable");
    types.Register<ChangeRendererMaterial>("ChangeRendererMaterial");
    types.Register<SetObjectDirection>("SetObjectDirection");
    types.Register<SetObjectDirectionToObject>("SetObjectDirectionToObject");
    types.Register<SetObjectPosition>("SetObjectPosition");
    types.Register<SetObjectPositionToFollower>("SetObjectPositionToFollower");
    types.Register<ShakeObject>("ShakeObject");
    types.Register<StopTweenObject>("StopTweenObject");
    types.Register<SetImageAlpha>("SetImageAlpha");
    types.Register<ParticleStart>("ParticleStart");
    types.Register<ParticleStop>("ParticleStop");
    types.Register<TweenGlyphexColor>("TweenGlyphexColor");
    types.Register<TweenObjectPositionByDuration>("TweenObjectPositionByDuration");
    types.Register<TweenCanvasObjectPositionByDuration>("TweenCanvasObjectPositionByDuration");
    types.Register<TweenObjectPositionBySpeed>("TweenObjectPositionBySpeed");
    types.Register<TweenFollowerPositionByDuration>("TweenFollowerPositionByDuration");
    types.Register<TweenFollowerPositionBySpeed>("TweenFollowerPositionBySpeed");
    types.Register<TweenNavigatorPositionByDuration>("TweenNavigatorPositionByDuration");
    types.Register<TweenNavigatorPositionBySpeed>("TweenNavigatorPositionBySpeed");
    types.Register<TweenPlayerPositionByDuration>("TweenPlayerPositionByDuration");
    types.Register<TweenPlayerPositionBySpeed>("TweenPlayerPositionBySpeed");
}

} // namespace

void RegisterGameTypes(TypeRegistry& types) {
    RegisterSceneryTypes(types);
    types.Register<InputManager>("InputManager");
    types.Register<MenuButton>("MenuButton");
    types.Register<MobileInputButton>("MobileInputButton");
    types.Register<MobileInputButtonManager>("MobileInputButtonManager");
    types.Register<VelmoInputModule>("VelmoInputModule");
    types.Register<InputControllerIf>("InputControllerIf");
    types.Register<InputControllerElseIf>("InputControllerElseIf");
    types.Register<MapNodeCanvas>("MapNodeCanvas");
    types.Register<GlobalFlowchart>("GlobalFlowchart");
    types.Register<GlobalVariableLibrary>("GlobalVariableLibrary");
    types.Register<VerevuvStoryLibrary>("VerevuvStoryLibrary");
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
    types.Register<LoadSaveSlot>("LoadSaveSlot");
    types.Register<IfSaveSlotExists>("IfSaveSlotExists");
    types.Register<ResetGame>("ResetGame");
    types.Register<LocalizationKey>("LocalizationKey");
    types.Register<LocalizationManagerLibrary>("LocalizationManagerLibrary");
    types.Register<FlowchartLocalization>("FlowchartLocalization");
    types.Register<FlowchartTextCategory>("FlowchartTextCategory");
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
    RegisterWorldTypes(types);
    RegisterStoryTypes(types);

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
    types.Register<SetCanvasToCamera>("SetCanvasToCamera");
    types.Register<CameraRegister>("CameraRegister");
    types.Register<CanvasCameraFinder>("CanvasCameraFinder");
    types.Register<PixelPerfectCameraSync>("PixelPerfectCameraSync");
    types.Register<GrayscaleTransparentController>("GrayscaleTransparentController");
    types.Register<RiftDetectedCameraEffect>("RiftDetectedCameraEffect");
    types.Register<ScreenMultiplyConnector>("ScreenMultiplyConnector");
    types.Register<ScreenTransitionBite>("ScreenTransitionBite");
    types.Register<ShaderLerp>("ShaderLerp");
    types.Register<SpriteGrayscaleController>("SpriteGrayscaleController");
    types.Register<ZizoSpellCameraEffect>("ZizoSpellCameraEffect");
    types.Register<CameraCenterToObjects>("CameraCenterToObjects");
    types.Register<CameraCenterToPlayerImmediately>("CameraCenterToPlayerImmediately");
    types.Register<CameraFollowPlayer>("CameraFollowPlayer");
    types.Register<CameraMirel>("CameraMirel");
    types.Register<CameraSize>("CameraSize");
    types.Register<CameraTrackObjects>("CameraTrackObjects");
    types.Register<Desintegration>("Desintegration");
    types.Register<HideAllBorder>("HideAllBorder");
    types.Register<HideCinematicBar>("HideCinematicBar");
    types.Register<MoveCameraX>("MoveCameraX");
    types.Register<ScreenShakeCommand>("ScreenShakeCommand");
    types.Register<SetCameraBounds>("SetCameraBounds");
    types.Register<SetCameraUpdateType>("SetCameraUpdateType");
    types.Register<SetRiftDetectedEffect>("SetRiftDetectedEffect");
    types.Register<ShowCinematicBar>("ShowCinematicBar");
    types.Register<ShowZizoSpellEffect>("ShowZizoSpellEffect");
    types.Register<TweenScreen>("TweenScreen");
    OperationRegistry& ops = types.Operations();
    ops.Add("ShowEffect", &ZizoSpellCameraEffect::ShowEffectNow);
    ops.Add("Hide", &ZizoSpellCameraEffect::Hide);
    ops.Add("KillTween", &ZizoSpellCameraEffect::KillTween);
    ops.Add("Show", &RiftDetectedCameraEffect::Show);
    ops.Add("Hide", &RiftDetectedCameraEffect::Hide);
    ops.Add("SetEffectAmount", &GrayscaleTransparentController::SetEffectAmount);
    ops.Add("DoLerp", &ShaderLerp::DoLerp);
    ops.Add("TransitionClose", &ScreenTransitionBite::TransitionClose);
    ops.Add("TransitionOpen", &ScreenTransitionBite::TransitionOpen);
    ops.Add("TweenGrayscale", &SpriteGrayscaleController::TweenGrayscale);

    // Dialogue.
    types.Register<Writer>("Writer");
    types.Register<SayDialog>("SayDialog");
    types.Register<DialogBox>("DialogBox");
    types.Register<DialogInput>("DialogInput");
    types.Register<DialogPosition>("DialogPosition");
    types.Register<DialogPositionNPC>("DialogPositionNPC");
    types.Register<SubDialogPosition>("SubDialogPosition");
    types.Register<VelmoCharacterName>("VelmoCharacterName");
    types.Register<VelmoCharacter>("VelmoCharacter");
    types.Register<VelmoCharacterNameLibrary>("VelmoCharacterNameLibrary");
    types.Register<OrrinSay>("OrrinSay");
    types.Register<OrrinSayFollower>("OrrinSayFollower");
    types.Register<OrrinSayNavigator>("OrrinSayNavigator");
    types.Register<HideDialog>("HideDialog");
    types.Register<OrrinDialogMenuBox>("OrrinDialogMenuBox");
    types.Register<OrrinDialogMenu>("OrrinDialogMenu");
    types.Register<OrrinDialogMenuSelectOption>("OrrinDialogMenuSelectOption");
    types.Register<ExpressionBalloonBox>("ExpressionBalloonBox");
    types.Register<ExpressionCommand>("ExpressionCommand");
    types.Register<PasswordDialogBox>("PasswordDialogBox");
    types.Register<ShowPasswordDialog>("ShowPasswordDialog");
    // The code lock's tap targets.
    ops.Add("TurnWheelUp", &PasswordDialogBox::TurnWheelUp);
    ops.Add("TurnWheelDown", &PasswordDialogBox::TurnWheelDown);
    ops.Add("ConfirmCode", &PasswordDialogBox::ConfirmCode);
    ops.Add("CancelCode", &PasswordDialogBox::CancelCode);
}

} // namespace velmo
