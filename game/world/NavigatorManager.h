#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "game/core/GateConnectionKnob.h"
#include "game/core/NavigatorType.h"
#include "game/core/RoomNode.h"
#include "game/core/RoomReference.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

class CatNavigator;
class CharacterNavigator;
class HumanNavigator;
class MapNodeCanvas;

// The six navigator characters (objects under this one, kept across scene loads), the player's current
// room and the target room, and the route between them over the map graph's rooms and unblocked gates.
// Tells the navigator on screen where to go in the current room.
class NavigatorManager : public Component {
public:
    using NavigatorType = velmo::NavigatorType;

    Ref<CatNavigator> bosqueNavigator;
    Ref<HumanNavigator> zizoNavigator;
    Ref<CatNavigator> admiralNavigator;
    Ref<HumanNavigator> luluNavigator;
    Ref<HumanNavigator> marinNavigator;
    Ref<HumanNavigator> verevuvNavigator;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("bosqueNavigator", bosqueNavigator);
        v("zizoNavigator", zizoNavigator);
        v("admiralNavigator", admiralNavigator);
        v("luluNavigator", luluNavigator);
        v("marinNavigator", marinNavigator);
        v("verevuvNavigator", verevuvNavigator);
    }

    // The newest manager made.
    static NavigatorManager* Instance();
    static bool HasInitiated();

    CharacterNavigator* CurrentNavigator() const;
    RoomNode* CurrentRoom() const { return currentRoom_; }
    RoomNode* TargetRoom() const { return targetRoom_; }
    // The play-through record's target object ("" for none).
    const std::string& TargetObject() const;
    // The exit ports to take, the current room's first.
    const std::vector<GateConnectionKnob*>& Path() const { return path_; }

    void SetCurrentRoom(const RoomReference& room);
    void SetCurrentRoom(RoomNode* room);
    // Stored in the play-through record too; an empty reference (or one the map lacks) is no target room.
    void SetTargetRoom(const RoomReference& room, const std::string& targetObject);
    // The route recomputed; a navigator on screen picks its new target.
    void UpdatePath();
    // Breadth-first over rooms, ports in the rooms' port order, skipping unconnected and blocked ports;
    // ties go to the ports listed first. Empty when start is target or target cannot be reached.
    static std::vector<GateConnectionKnob*> GetShortestPath(RoomNode* start, RoomNode* target);
    bool CheckIfPathExist() const;
    GateConnectionKnob* GetForemostGate() const;
    // In the target room with no target object: nothing left to lead to.
    bool CheckOnDestination() const;

    // Shown beside the player (or anywhere) under parent; nothing when there is nowhere to lead to.
    void ShowNavigator(NavigatorType type, GameObject* parent, Vec3 position, bool addDefaultRelativePos);
    void RemoveNavigator(bool setCurrentNavigatorNull, bool clearTargetRoom);
    void Reset() { RemoveNavigator(true, true); }
    // Back under this object, shown as it stands (a scene about to be unloaded held it).
    void KeepThroughUnload();
    // The character of that type; null for None or when the content lacks it.
    CharacterNavigator* GetNavigator(NavigatorType type) const;
    // The animator state named by a value of that navigator's animation enumeration; nothing for None or a
    // value outside it.
    static std::optional<std::string> AnimationStateName(NavigatorType type, int index);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<MapNodeCanvas> map_;
    Ref<CharacterNavigator> currentNavigator_;
    RoomNode* currentRoom_ = nullptr;
    RoomNode* targetRoom_ = nullptr;
    std::vector<GateConnectionKnob*> path_;
};

} // namespace velmo
