#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/camera/VelmoMainCamera.h"

#include <memory>

namespace velmo {

// A one-shot trigger the player walks into: it switches an object on or off, removes it, makes a copy,
// or holds or frees the camera's movement to one side; then it removes itself unless dontDestroy.
class playerTriggerAction : public Component {
public:
    enum class triggerType {
        activator = 0,
        deactivator = 1,
        destroyer = 2,
        instantiator = 3,
        leftMovementBound = 4,
        leftMovementFree = 5,
        rightMovementBound = 6,
        rightMovementFree = 7,
    };

    triggerType TypeTrigger = triggerType::activator;
    Ref<GameObject> obj;
    // What the instantiator copies: scene objects are copied from their template.
    std::shared_ptr<Template> objTemplate;
    bool dontDestroy = false;
    Ref<VelmoMainCamera> cam;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("TypeTrigger", TypeTrigger);
        v("obj", obj);
        v("objTemplate", objTemplate);
        v("dontDestroy", dontDestroy);
    }
    void Fire();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

template <> struct EnumInfo<playerTriggerAction::triggerType> {
    using T = playerTriggerAction::triggerType;
    static constexpr std::pair<T, const char*> values[] = {
        {T::activator, "activator"},
        {T::deactivator, "deactivator"},
        {T::destroyer, "destroyer"},
        {T::instantiator, "instantiator"},
        {T::leftMovementBound, "leftMovementBound"},
        {T::leftMovementFree, "leftMovementFree"},
        {T::rightMovementBound, "rightMovementBound"},
        {T::rightMovementFree, "rightMovementFree"},
    };
};

} // namespace velmo
