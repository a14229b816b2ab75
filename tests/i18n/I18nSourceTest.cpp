#include "i18n/I18nTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/CsvReader.h"

#include <fstream>

namespace velmo::test {
namespace {

TEST(I18nTerms, CategoryAndKeyNaming) {
    struct Case {
        const char* term;
        const char* category;
        const char* key;
    };
    const Case cases[] = {
        {"Quest/findTheKey", "Quest", "findTheKey"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "Basecamp_Chapter5", "SAY.Chapter5.3710."},
        {"Menu/Sub/title", "Menu/Sub", "title"},
        {"plain", "", "plain"},
        {"Cat/", "Cat", ""},
    };
    for (const Case& c : cases) {
        std::string category, key;
        LanguageSource::SplitTerm(c.term, category, key);
        EXPECT_EQ(category, c.category) << c.term;
        EXPECT_EQ(key, c.key) << c.term;
        if (*c.key) {
            EXPECT_EQ(LanguageSource::MakeTerm(category, key), c.term);
        }
    }
}

TEST(I18nSource, JsonWithItsCsvInSourceOrder) {
    I18nRig rig;
    LanguageSource& s = *rig.source;
    EXPECT_EQ(s.GetTermsList("Global"),
              (std::vector<std::string>{"Global/newGame", "Global/empty", "Global/back"}));
    EXPECT_EQ(s.GetTermsList("Quest"), std::vector<std::string>{"Quest/findTheKey"})
        << "the CSV's term appended";
    EXPECT_EQ(s.GetCategories(), (std::vector<std::string>{"Global", "Basecamp_Chapter5", "Quest"}));
    std::string text;
    ASSERT_TRUE(s.TryGetTranslation("Global/newGame", 0, text));
    EXPECT_EQ(text, "New game") << "an empty CSV cell leaves the text alone";
    ASSERT_TRUE(s.TryGetTranslation("Quest/findTheKey", 1, text));
    EXPECT_EQ(text, "鍵を探す");
    EXPECT_EQ(s.GetTermData("Quest/findTheKey")->description, "a note");
    EXPECT_FALSE(s.TryGetTranslation("Global/back", 1, text)) << "a text the term does not have";
    for (int bad : {-1, 3, 99})
        EXPECT_FALSE(s.TryGetTranslation("Global/newGame", bad, text)) << bad;
}

TEST(I18nSource, BadContentIsRejectedByName) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"duplicate term",
         R"({"type":"LanguageSource","languages":[{"name":"English"}],"terms":[{"term":"A/b"},{"term":"A/b"}]})",
         "term 'A/b' twice"},
        {"too many texts",
         R"({"type":"LanguageSource","languages":[{"name":"English"}],"terms":[{"term":"A/b","texts":["x","y"]}]})",
         "2 texts for 1 languages"},
        {"nameless language", R"({"type":"LanguageSource","languages":[{"code":"en"}]})", "has no name"},
        {"bad CSV",
         R"({"type":"LanguageSource","languages":[{"name":"English"}],"csv":"Localization/Broken"})",
         "CSV 'Localization/Broken'"},
    };
    TempDir content("i18n-content");
    std::filesystem::copy(FixtureDir("i18n-source"), content.path, std::filesystem::copy_options::recursive);
    std::ofstream(content.path / "Resources/Localization/Broken.csv") << "Key,English\n\"open,x\n";
    for (const Case& c : cases) {
        std::ofstream(content.path / "Resources/Localization/Bad.json") << c.json;
        TestEngine te(content.path);
        std::string error;
        EXPECT_FALSE(te.engine().GetResources().LoadAsset("Localization/Bad", &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(I18nLanguages, ByNameAndCodeWithRegionIgnored) {
    I18nRig rig;
    const LanguageSource& s = *rig.source;
    struct Case {
        const char* query;
        bool byCode;
        bool skipDisabled;
        int expected;
    };
    const Case cases[] = {
        {"English", false, true, 0},
        {"English (United States)", false, true, 0},
        {"Japanese [ja-JP]", false, true, 1},
        {"French (Canada)", false, true, -1},
        {"French (Canada)", false, false, 2},
        {"French (France)", false, false, 2},
        {"Klingon", false, true, -1},
        {"", false, true, -1},
        {"en", true, true, 0},
        {"EN-gb", true, true, 0},
        {"ja_JP", true, true, 1},
        {"fr", true, true, -1},
        {"fr", true, false, 2},
        {"", true, true, -1},
    };
    for (const Case& c : cases) {
        int got = c.byCode ? s.GetLanguageIndexFromCode(c.query, true, c.skipDisabled)
                           : s.GetLanguageIndex(c.query, true, c.skipDisabled);
        EXPECT_EQ(got, c.expected) << c.query << (c.byCode ? " (code)" : "");
    }
    EXPECT_EQ(s.GetLanguageIndex("English (United States)", false), -1) << "exact only";
}

TEST(I18nLookup, CurrentLanguageFallbacksAndTheChangedSignal) {
    I18nRig rig;
    LocalizationSystem& loc = rig.loc;
    EXPECT_EQ(loc.Translate("Global/newGame"), "Global/newGame") << "no source yet";
    loc.SetSource(rig.source);
    EXPECT_EQ(loc.CurrentLanguageIndex(), -1);
    EXPECT_EQ(loc.Translate("Global/newGame"), "Global/newGame") << "no language yet";

    GameObject* shown = rig.te.Scenes().CreateGameObject("Label");
    auto* probe = shown->AddComponent<LocalizedProbe>();
    GameObject* hidden = rig.te.Scenes().CreateGameObject("Hidden");
    auto* hiddenProbe = hidden->AddComponent<LocalizedProbe>();
    hidden->SetActive(false);
    std::vector<std::string> changes;
    loc.languageChanged.Connect([&](const std::string& name) { changes.push_back(name); });

    ASSERT_TRUE(loc.SetCurrentLanguage("Japanese"));
    EXPECT_EQ(loc.CurrentLanguageCode(), "ja");
    EXPECT_EQ(loc.Translate("Global/newGame"), "ニューゲーム");
    EXPECT_EQ(loc.Translate("Global/empty"), "Global/empty") << "an empty text shows the term";
    EXPECT_EQ(loc.Translate("Global/back"), "Global/back") << "no Japanese text";
    EXPECT_EQ(loc.Translate("Nowhere/nothing"), "Nowhere/nothing");
    EXPECT_EQ(probe->calls, std::vector<bool>{false});
    EXPECT_TRUE(hiddenProbe->calls.empty()) << "inactive texts localise when shown";

    EXPECT_TRUE(loc.SetCurrentLanguage("ja")) << "by code, already current";
    EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(loc.SetCurrentLanguage("French (Canada)")) << "disabled";
    EXPECT_EQ(loc.CurrentLanguage(), "Japanese");
    ASSERT_TRUE(loc.SetCurrentLanguage("English (United Kingdom)"));
    EXPECT_EQ(loc.Translate("Global/back"), "Back");
    EXPECT_EQ(changes, (std::vector<std::string>{"Japanese", "English"}));
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST(I18nCsv, ParsesWhatSpreadsheetsWrite) {
    CsvReader::Table rows;
    std::string error;
    ASSERT_TRUE(CsvReader::Parse("\xEF\xBB\xBFKey,English\r\n\"a,b\",\"say \"\"hi\"\"\nnext line\"\r\n\nc,\n",
                                 rows, error))
        << error;
    CsvReader::Table expected = {{"Key", "English"}, {"a,b", "say \"hi\"\nnext line"}, {"c", ""}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(CsvReader::Escape("a \"b\", c"), "\"a \"\"b\"\", c\"");
    ASSERT_TRUE(CsvReader::Parse(CsvReader::Escape("x\ny,\"z\"") + "\n", rows, error));
    EXPECT_EQ(rows, (CsvReader::Table{{"x\ny,\"z\""}}));
    // A field that opens with a byte-order mark keeps it, even first in the text (found by the fuzzer).
    ASSERT_TRUE(CsvReader::Parse(CsvReader::Escape("\xEF\xBB\xBFKey") + ",English\n", rows, error));
    EXPECT_EQ(rows, (CsvReader::Table{{"\xEF\xBB\xBFKey", "English"}}));
}

TEST(I18nCsv, MergeReplacesNonEmptyTextsAndAppendsNewTerms) {
    I18nRig rig;
    LanguageSource& s = *rig.source;
    ImportStats stats;
    std::string error;
    ASSERT_TRUE(s.ImportCsv("Key,Desc,Japanese,English,German [de]\n"
                            "Global/back,,戻る,,Zurück\n"
                            "Global/newGame,,,New Game!,\n"
                            "Zed/last,,最後,Last,\n"
                            "Global/added,,,Added,\n",
                            error, &stats))
        << error;
    EXPECT_EQ(stats.termsAdded, 2);
    EXPECT_EQ(stats.termsUpdated, 2);
    EXPECT_EQ(stats.languagesAdded, 1);
    EXPECT_EQ(s.GetLanguageIndexFromCode("de"), 3);
    std::string text;
    ASSERT_TRUE(s.TryGetTranslation("Global/back", 1, text));
    EXPECT_EQ(text, "戻る");
    ASSERT_TRUE(s.TryGetTranslation("Global/back", 0, text));
    EXPECT_EQ(text, "Back") << "empty cell keeps the text";
    ASSERT_TRUE(s.TryGetTranslation("Global/newGame", 0, text));
    EXPECT_EQ(text, "New Game!");
    ASSERT_TRUE(s.TryGetTranslation("Global/newGame", 1, text));
    EXPECT_EQ(text, "ニューゲーム");
    EXPECT_EQ(s.GetTermsList("Global"),
              (std::vector<std::string>{"Global/newGame", "Global/empty", "Global/back", "Global/added"}));
    EXPECT_EQ(s.terms[s.terms.size() - 2].term, "Zed/last") << "appended in the CSV's order";
}

TEST(I18nCsv, DamagedTablesChangeNothing) {
    I18nRig rig;
    LanguageSource& s = *rig.source;
    const auto before = Dump(s);
    struct Case {
        const char* what;
        std::string csv;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no Key column", "Term,English\na,b\n"},
        {"unterminated quote", "Key,English\nA/b,\"open\n"},
        {"quote inside a field", "Key,English\nA/b,x\"y\n"},
        {"text after a closing quote", "Key,English\nA/b,\"x\"y\n"},
        {"row wider than the header", "Key,English\nA/b,x,y\n"},
        {"language column without a name", "Key,English,\nA/b,x,y\n"},
        {"language twice", "Key,English,English\nA/b,x,y\n"},
        {"unclosed code", "Key,English [en\nA/b,x\n"},
        {"term twice", "Key,English\nA/b,x\nA/b,y\n"},
        {"texts without a key", "Key,English\n,orphan\n"},
        {"control character in a key", "Key,English\n\"A/\tb\",x\n"},
        {"not UTF-8", "Key,English\nA/b,\xC3\x28\n"},
        {"overlong UTF-8", "Key,English\nA/b,\xC0\xAF\n"},
        {"html page", "<!DOCTYPE html><html><body>Sign in</body></html>\n"},
        {"a valid first half", "Key,English\nNew/one,x\nNew/two,\"y\n"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(s.ImportCsv(c.csv, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(Dump(s), before) << c.what;
        EXPECT_FALSE(s.MergeDownloadedCsv(c.csv, error)) << c.what;
        EXPECT_EQ(Dump(s), before) << c.what;
    }
}

TEST(I18nUntrusted, DownloadedTextsKeepOnlyTheShippedActingTags) {
    struct Case {
        const char* term;
        const char* downloaded;
        const char* kept;
    };
    const Case cases[] = {
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "Open it now.{wi} {m=OpenGate}",
         "Open it now.{wi} {m=OpenGate}"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "Go{m=GiveAllItems}{wi}{m=OpenGate}", "Go{wi}{m=OpenGate}"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "{m=OpenGate}{m=OpenGate}{wi}{wi}", "{m=OpenGate}{wi}"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.",
         "{audio=boom}{audioloop=x}{audiopause=x}{audiostop=x}{wc}hi{wi}", "hi{wi}"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "{b}bold{/b} {w=1}{s=10}{color=red}x{/color}{wi}",
         "{b}bold{/b} {w=1}{s=10}{color=red}x{/color}{wi}"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "a { b {m=X} c", "a { b  c"},
        {"Basecamp_Chapter5/SAY.Chapter5.3710.", "unclosed {m=OpenGate", "unclosed {m=OpenGate"},
        {"Global/newGame", "New {m=OpenGate}game{wi}", "New game"},
        {"Brand/new", "{m=Anything}Hello", "Hello"},
    };
    for (const Case& c : cases) {
        I18nRig rig;
        std::string csv =
            "Key,English\n" + std::string(c.term) + "," + CsvReader::Escape(c.downloaded) + "\n";
        std::string error;
        ASSERT_TRUE(rig.source->MergeDownloadedCsv(csv, error)) << error;
        std::string text;
        ASSERT_TRUE(rig.source->TryGetTranslation(c.term, 0, text)) << c.downloaded;
        EXPECT_EQ(text, c.kept) << c.downloaded;
    }
}

} // namespace
} // namespace velmo::test
