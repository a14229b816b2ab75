#pragma once
#include "game/core/GameContext.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/BookMenuService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CodeLockService.h"
#include "game/core/services/CompanionService.h"
#include "game/core/services/DebugPanelService.h"
#include "game/core/services/DialogueService.h"
#include "game/core/services/DiveService.h"
#include "game/core/services/EffectsService.h"
#include "game/core/services/GateInteractionService.h"
#include "game/core/services/InputService.h"
#include "game/core/services/InteractionMenuService.h"
#include "game/core/services/LocalizationService.h"
#include "game/core/services/ParallaxService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/core/services/PlayerService.h"
#include "game/core/services/ProgressService.h"
#include "game/core/services/RandomEventService.h"
#include "game/core/services/StartupScreenService.h"
#include "game/core/services/TouchOverlayService.h"
#include "game/core/services/WeatherService.h"
#include "game/world/services/DialogAnchorService.h"
#include "game/world/services/GateTravelService.h"

namespace velmo {

// Every service of the game, so a run can tell which of them nothing implements. A new service is added
// here.
using GameServices =
    ServiceTypes<AudioService, BookMenuService, CameraService, CodeLockService, CompanionService,
                 DebugPanelService, DialogAnchorService, DialogueService, DiveService, EffectsService,
                 GateInteractionService, GateTravelService, InputService, InteractionMenuService,
                 LocalizationService, ParallaxService, PauseMenuService, PlayerService, ProgressService,
                 RandomEventService, StartupScreenService, TouchOverlayService, WeatherService>;

} // namespace velmo
