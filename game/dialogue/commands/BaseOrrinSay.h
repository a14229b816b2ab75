#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/dialogue/VelmoCharacterName.h"
#include "game/dialogue/commands/Say.h"

#include "engine/render/Animator.h"
#include "game/dialogue/DialogBox.h"
#include <memory>
#include <string>

namespace velmo {

class GameObject;
class SpriteRenderer;

// A say line in the speech balloon over its speaker: talk animation, text with custom tags, variables and
// button glyphs, the dialogue log, the balloon placed at the speaker's anchor in the speaker's colour, and
// the end animation when the player advances.
class BaseOrrinSay : public Say {
public:
    static constexpr Color COLOR_ZUZU = Color(123 / 255.0f, 126 / 255.0f, 197 / 255.0f);
    static constexpr Color COLOR_ZIZO = Color(29 / 255.0f, 151 / 255.0f, 173 / 255.0f);
    static constexpr Color COLOR_VEREVUV = Color(229 / 255.0f, 181 / 255.0f, 34 / 255.0f);
    static constexpr Color COLOR_ZUVA = Color(142 / 255.0f, 135 / 255.0f, 51 / 255.0f);
    static constexpr Color COLOR_LULU = Color(215 / 255.0f, 127 / 255.0f, 176 / 255.0f);
    static constexpr Color COLOR_MARIN = Color(241 / 255.0f, 95 / 255.0f, 95 / 255.0f);
    static constexpr Color COLOR_NPC = Color(210 / 255.0f, 210 / 255.0f, 210 / 255.0f);
    static constexpr Color COLOR_NPC_COMMAND = Color(198 / 255.0f, 246 / 255.0f, 211 / 255.0f);

    Ref<Animator> anim;
    std::string animationName;
    std::string animationEndName;
    std::shared_ptr<VelmoCharacterName> overrideName;
    bool setCharDirection = false;
    bool facingLeft = false;
    bool useNavitorOrFollowerAsPos = false;
    Ref<GameObject> charPos;
    Vec2 customPosition;
    bool camPosition = false;
    bool lockPosition = true;
    bool clampPosition = true;
    bool showPointer = true;
    bool completeImmediately = false;
    Ref<DialogBox> dialogBox;

    template <class V> void Fields(V& v) {
        Say::Fields(v);
        v("anim", anim);
        v("animationName", animationName);
        v("animationEndName", animationEndName);
        v("overrideName", overrideName);
        v("setCharDirection", setCharDirection);
        v("facingLeft", facingLeft);
        v("useNavitorOrFollowerAsPos", useNavitorOrFollowerAsPos);
        v("charPos", charPos);
        v("customPosition", customPosition);
        v("camPosition", camPosition);
        v("lockPosition", lockPosition);
        v("clampPosition", clampPosition);
        v("showPointer", showPointer);
        v("completeImmediately", completeImmediately);
        v("dialogBox", dialogBox);
    }

    // The dialogue-log id: the flowchart's text category, "/", and the line's string id.
    std::string GetQuorlLocID() const;
    virtual Color GetDialogBoxColor() const = 0;
    // The line ended: the end animation, then the block goes on.
    virtual void OnLineDone();

    // The text as shown: custom tags, the flowchart's variables, button glyphs.
    std::string PrepareText() const;

protected:
    void StartSay(const std::shared_ptr<VelmoCharacterName>& identity);
    void OnStopExecuting() override;

    uint64_t lineSerial_ = 0;
};

} // namespace velmo
