/*
 * Checks two helpers in an otherwise empty scene: one changes only a colour's alpha, the other
 * attaches pointer listeners to an object. Each test builds its own engine and objects, so neither
 * depends on the other. Alpha is set both by direct calls and through the operation table that
 * content uses. Listeners gather in a single EventTrigger, which is then handed events directly,
 * without pointer input.
 */
#include "support/TestEngine.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/EventTriggerUtility.h"
#include "game/core/ExtensionMethod.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

TEST(SharedUtilities, SetAlphaChangesOnlyTheAlpha) {
    TestEngine te("ui-basic");
    ASSERT_TRUE(te.Scenes().LoadScene("Empty"));
    auto* sprite = te.Scenes().CreateGameObject("Lamp")->AddComponent<SpriteRenderer>();
    auto* image = te.Scenes().CreateGameObject("Icon")->AddComponent<Image>();
    // Three different channels, so a change to one of them or a swap would show in the
    // comparisons.
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    sprite->color = image->color = tint;
    ExtensionMethod::SetAlpha(sprite, 0.25f);
    ExtensionMethod::SetAlpha(image, 0);
    EXPECT_EQ(sprite->color, tint.WithAlpha(0.25f));
    EXPECT_EQ(image->color, tint.WithAlpha(0));
    ExtensionMethod::SetAlpha(static_cast<SpriteRenderer*>(nullptr), 1); // a missing target is left alone
    // Content reaches a sprite's alpha by the operation an image's has.
    const OpValue half[] = {0.5f};
    std::string error;
    // Invoked by name with a one-element argument list; error is printed if the call fails.
    EXPECT_TRUE(te.Types().Operations().Invoke(*sprite, "SetAlpha", half, &error)) << error;
    EXPECT_EQ(sprite->color, tint.WithAlpha(0.5f));
}

TEST(SharedUtilities, AnObjectGetsOneEventTriggerWithAnEntryPerListener) {
    TestEngine te("ui-basic");
    ASSERT_TRUE(te.Scenes().LoadScene("Empty"));
    GameObject* button = te.Scenes().CreateGameObject("Button");
    std::vector<std::string> heard;
    EventTrigger* first = EventTriggerUtility::AddEventTrigger(
        *button, EventTriggerType::PointerClick, [&](BaseEventData&) { heard.push_back("click"); });
    ASSERT_NE(first, nullptr);
    EventTrigger* second = EventTriggerUtility::AddEventTrigger(
        *button, EventTriggerType::PointerDown, [&](BaseEventData&) { heard.push_back("down"); });
    EXPECT_EQ(second, first) << "the object's trigger is reused";
    EXPECT_EQ(button->GetComponents<EventTrigger>().size(), 1u);
    ASSERT_EQ(first->triggers.size(), 2u);
    EXPECT_EQ(first->triggers[1].eventID, EventTriggerType::PointerDown);

    PointerEventData data;
    // Sent in the reverse of the order the listeners were added, so heard shows the order of the
    // events and not of the entries.
    first->OnUiEvent(UiEventType::PointerDown, data);
    first->OnUiEvent(UiEventType::PointerClick, data);
    first->OnUiEvent(UiEventType::PointerUp, data); // no entry of that kind
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click"}));
}
