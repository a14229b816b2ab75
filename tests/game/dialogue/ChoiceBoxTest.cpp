#include "support/TestEngine.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/dialogue/OrrinDialogMenuBox.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(DialogueChoiceBox, OptionsAreBoundedByMarkersAndShowWithoutBold) {
    test::TestEngine te("core");
    te.Scenes().LoadScene("Empty");
    GameObject* go = te.Scenes().CreateGameObject("Choice");
    auto* box = go->AddComponent<OrrinDialogMenuBox>();
    for (int i = 0; i < 2; ++i)
        box->optionMarkerList.push_back(
            te.Scenes().CreateGameObject("Marker" + std::to_string(i), go)->AddComponent<Image>());
    EXPECT_EQ(OrrinDialogMenuBox::Instance(), box);
    LogCapture log;
    EXPECT_TRUE(box->AddOption("{b}Yes{/b}", {}));
    EXPECT_TRUE(box->AddOption("No", {}));
    EXPECT_FALSE(box->AddOption("Maybe", {})); // no third marker
    EXPECT_TRUE(log.Contains("no marker"));
    EXPECT_EQ(box->optionDisplayTextList[0], "Yes");
    EXPECT_EQ(box->NumOption(), 2);
    box->SetIndexSelected(1);
    EXPECT_EQ(box->indexSelected, 1);
    EXPECT_FLOAT_EQ(box->optionMarkerList[1].Get()->color.a, 1);
    EXPECT_FLOAT_EQ(box->optionMarkerList[0].Get()->color.a, 0.5f);
    box->SetIndexSelected(7); // from a variable: refused
    EXPECT_EQ(box->indexSelected, 1);
    box->Hide();
    EXPECT_EQ(box->NumOption(), 0);
    EXPECT_FALSE(box->IsShown());
}
