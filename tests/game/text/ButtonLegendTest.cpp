/*
 * Checks how the button legend turns tags in a text into sprite names for touch controls, and how
 * it names a controller's button. The manager is a singleton, so the engine is made before it is
 * asked for.
 */
#include "game/controls/PlayerKeybinding.h"
#include "support/TestEngine.h"

#include "engine/input/InputBinding.h"
#include "game/text/ButtonLegendManager.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(TextButtonLegend, TagsBecomeTouchIconSprites) {
    velmo::test::TestEngine te("core");
    auto& m = ButtonLegendManager::Instance();
    ASSERT_EQ(m.keyCodeLookupTexts.size(), 18u);
    EXPECT_EQ(m.keyCodeLookupTexts.front(), "<ButtonUp>");
    EXPECT_EQ(m.keyCodeLookupTexts.back(), "<ButtonSkipDialog>");
    // Covers repeated tags, the exact case of letters and unknown tags, which stay as they are.
    // <ButtonArrowUpDown> starts like <ButtonArrow> and must still become a sprite of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"Press <ButtonInteract> to talk.", "Press <sprite name=Mobile_Interact> to talk."},
        {"<ButtonUp> and <ButtonUp>", "<sprite name=Mobile_Up> and <sprite name=Mobile_Up>"},
        {"<buttonup> stays", "<buttonup> stays"},
        {"<ButtonJump> stays", "<ButtonJump> stays"},
        {"<ButtonArrowUpDown> <ButtonArrow>", "<sprite name=Mobile_ArrowUpDown> <sprite name=Mobile_Arrow>"},
    };
    for (auto& [in, out] : cases)
        EXPECT_EQ(m.ReplaceButtonTagInString(in), out) << in;
    EXPECT_EQ(ButtonLegendManager::GetControllerButtonName(InputBinding::Pad(PadControl::Action1),
                                                           VelmoMainManager::Platform::Playstation),
              "PS_Action1");
    EXPECT_EQ(m.GetMobileButtonSprite(PlayerKeybinding::KeyBindingType::Interact),
              nullptr); // no library here
}
