#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "engine/flow/Localizable.h"
#include "engine/flow/ValueData.h"
#include "game/dialogue/commands/OrrinSay.h"

#include <string>

namespace velmo {

class GameObject;

enum class OrrinDialogPositionType { Relative = 0, World = 1, Camera = 2 };

// One option of a choice: consecutive menu commands fill the choice box, which opens at the speaker. The
// block goes on at once; picking the option starts its target block.
class OrrinDialogMenu : public Command, public Localizable {
public:
    OrrinSay::CharSay orrinCharacter = OrrinSay::CharSay::Npc;
    std::string text = "Option Text";
    std::string description;
    std::string targetBlock;
    bool hideIfVisited = false;
    BooleanData interactable{true, nullptr};
    BooleanData hideThisOption{false, nullptr};
    Ref<GameObject> objectPos;
    OrrinDialogPositionType positionType = OrrinDialogPositionType::Relative;
    Vec2 position;
    bool showPointer = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("orrinCharacter", orrinCharacter);
        v("text", text);
        v("description", description);
        v("targetBlock", targetBlock);
        v("hideIfVisited", hideIfVisited);
        v("interactable", interactable);
        v("hideThisOption", hideThisOption);
        v("objectPos", objectPos);
        v("positionType", positionType);
        v("position", position);
        v("showPointer", showPointer);
    }

    std::string GetStringId() const override;
    std::string GetStandardText() const override { return text; }
    void SetStandardText(const std::string& t) override { text = t; }
    std::string GetDescription() const override { return description; }
    std::string GetSummary() const override;
    // Whether this option is left out of the choice.
    bool IsHidden() const;
    // The target block must be one of this flowchart's: picking an option that starts nothing would leave
    // the choice box stuck.
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<OrrinDialogPositionType> {
    static constexpr std::pair<OrrinDialogPositionType, const char*> values[] = {
        {OrrinDialogPositionType::Relative, "Relative"},
        {OrrinDialogPositionType::World, "World"},
        {OrrinDialogPositionType::Camera, "Camera"},
    };
};

} // namespace velmo
