#include "game/world/commands/CompanionCommandSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameContext.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/services/PlayerService.h"

#include <cstdio>

namespace velmo {

namespace {
std::shared_ptr<MapNodeCanvas> Map() {
    return Engine::Get().GetResources().Load<MapNodeCanvas>(MapNodeCanvas::RESOURCE_PATH);
}
} // namespace

GameObject* CompanionCommandSupport::Player() {
    auto* p = Service<PlayerService>("'CompanionCommands'");
    return p ? p->Object() : nullptr;
}

bool CompanionCommandSupport::SpawnPosition(CompanionPositionType type, GameObject* target, Vec3 custom,
                                            Vec3& out) {
    switch (type) {
    case CompanionPositionType::PlayerPos:
        if (GameObject* p = Player()) {
            out = p->transform.Position() + custom;
            return true;
        }
        return false;
    case CompanionPositionType::ObjectTransform:
        if (!target) return false;
        out = target->transform.Position() + custom;
        return true;
    case CompanionPositionType::CustomPos:
        out = custom;
        return true;
    }
    return false;
}

std::string CompanionCommandSupport::SpawnSummary(CompanionPositionType type, GameObject* target,
                                                  Vec3 custom) {
    switch (type) {
    case CompanionPositionType::PlayerPos:
        return "Player ";
    case CompanionPositionType::ObjectTransform:
        return (target ? target->name : std::string()) + " ";
    case CompanionPositionType::CustomPos:
        break;
    }
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", custom.x, custom.y, custom.z);
    return text;
}

bool CompanionCommandSupport::FacingTargetX(CompanionFacingTargetType type, GameObject* object, float& x) {
    GameObject* target = type == CompanionFacingTargetType::player ? Player() : object;
    if (!target) return false;
    x = target->transform.Position().x;
    return true;
}

std::string CompanionCommandSupport::FacingSummary(const char* who, CompanionFacingTargetType type,
                                                   GameObject* object) {
    if (type == CompanionFacingTargetType::player) return std::string(who) + " to Player";
    if (object) return std::string(who) + " to " + object->name;
    return who;
}

std::string CompanionCommandSupport::RoomName(const RoomReference& room) {
    auto map = Map();
    RoomNode* node = map ? map->GetRoom(room) : nullptr;
    return node ? node->name : std::string();
}

std::string CompanionCommandSupport::GateName(const GateReference& gate) {
    auto map = Map();
    GateConnectionKnob* knob = map ? map->GetGate(gate) : nullptr;
    if (!knob) return {};
    return (knob->Room() ? knob->Room()->name : std::string()) + " " + knob->DisplayName();
}

} // namespace velmo
