#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "game/core/FollowerType.h"

#include <optional>
#include <string>

namespace velmo {

class CharacterFollower;

// The four followers (objects under this one, kept across scene loads); at most one is shown at a time.
class FollowerManager : public Component {
public:
    using FollowerType = velmo::FollowerType;

    Ref<CharacterFollower> admiralFollower;
    Ref<CharacterFollower> luluFollower;
    Ref<CharacterFollower> marinFollower;
    Ref<CharacterFollower> zuzuFollower;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("admiralFollower", admiralFollower);
        v("luluFollower", luluFollower);
        v("marinFollower", marinFollower);
        v("zuzuFollower", zuzuFollower);
    }

    // The newest manager made.
    static FollowerManager* Instance();
    static bool HasInitiated();

    CharacterFollower* CurrentFollower() const;
    // Under parent (this object when none) at the position; None shows nothing.
    void ShowFollower(FollowerType type, GameObject* parent, Vec3 position, bool addDefaultRelativePos);
    void RemoveFollower(bool setCurrentFollowerNull);
    void Reset() { RemoveFollower(true); }
    // Back under this object, shown as it stands (a scene about to be unloaded held it).
    void KeepThroughUnload();
    // The character of that type; null for None or when the content lacks it.
    CharacterFollower* GetFollower(FollowerType type) const;
    // The animator state named by a value of that follower's animation enumeration; nothing for None or a
    // value outside it.
    static std::optional<std::string> AnimationStateName(FollowerType type, int index);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<CharacterFollower> currentFollower_;
};

} // namespace velmo
