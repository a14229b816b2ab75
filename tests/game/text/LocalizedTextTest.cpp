#include "support/TestEngine.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldText.h"
#include "game/text/LetterCase.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizedGlyphex.h"
#include "game/text/LocalizedTextMesh.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(TextLetterCase, CodePointsOutsideTags) {
    struct Case {
        const char* in;
        std::string (*f)(std::string_view);
        const char* out;
    };
    const Case cases[] = {
        {"hello world", LetterCase::Capitalise, "Hello world"},
        {"", LetterCase::Capitalise, ""},
        {"<sprite name=Mobile_Up> go", LetterCase::Upper, "<sprite name=Mobile_Up> GO"},
        {"Ça été", LetterCase::Upper, "ÇA ÉTÉ"},
        {"ÇA ÉTÉ <COLOR=#FFFFFF>", LetterCase::Lower, "ça été <COLOR=#FFFFFF>"},
        {"привет", LetterCase::Upper, "ПРИВЕТ"},
        {"こんにちは", LetterCase::Upper, "こんにちは"},
        {"élan", LetterCase::Capitalise, "Élan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(c.in), c.out) << c.in;
}

TEST(TextLocalizedText, MeshSizesRoundHalvesToEven) {
    EXPECT_EQ(LocalizedTextMesh::RoundedSize(1.25f, 10), 12.0f);
    EXPECT_EQ(LocalizedTextMesh::RoundedSize(1.25f, 14), 18.0f);
    EXPECT_EQ(LocalizedTextMesh::RoundedSize(1.0f, 11), 11.0f);
}

TEST(TextLocalizedText, LabelsFollowTheLanguageAndShowButtonIcons) {
    velmo::test::TestEngine te("text-loc");
    te.Scenes().LoadScene("SceneA");
    LocalizationManager::Init();
    LocalizationManager::SetActiveLanguage("English");
    GameObject* go = te.Scenes().CreateGameObject("Label");
    go->AddComponent<RectTransform>();
    auto* label = go->AddComponent<TextLabel>();
    label->fontSize = 10;
    auto* loc = go->AddComponent<LocalizedGlyphex>();
    loc->letterCase = LocalizedText::LeterCase::Uppercase;
    loc->SetKey(LocalizationManager::GetLocalizationKey(LocalizationGlobalKey::newGame));
    EXPECT_EQ(label->GetText(), "NEW GAME");
    LocalizationManager::SetActiveLanguage("Japanese");
    EXPECT_EQ(label->GetText(), "ニューゲーム");
    EXPECT_FLOAT_EQ(label->fontSize, 12.0f); // the language's multiplier of the authored size

    loc->autoUpdateText = false;
    loc->letterCase = LocalizedText::LeterCase::DontChange;
    loc->SetText("Press <ButtonInteract>"); // free text keeps what it is given
    EXPECT_EQ(label->GetText(), "Press <ButtonInteract>");
}
