// Spreadsheet rows into commands: the row record's cell readers, the say and emote commands' own row
// conversion (Npc speakers looked up in tests/fixtures/dialogue-lock's scene, which holds "Friend"), and
// the author's import of a whole sheet into flowchart JSON that the game loads.
#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"
#include "engine/core/LogCapture.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/commands/Comment.h"
#include "game/dialogue/SpreadSheetMirelCommand.h"
#include "game/dialogue/SpreadsheetRowImport.h"
#include "game/dialogue/commands/ExpressionCommand.h"
#include "game/dialogue/commands/OrrinSay.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace velmo;

namespace {

// Checks the way from a spreadsheet row to a dialogue command, in three stages. Rows built by hand
// test the cell readers, then the conversion of say and emote commands, which needs a loaded scene
// to find speakers in. Whole sheets then go through the importer, whose JSON is written into a
// scene that the engine loads, so the commands are checked as the game would hold them. Faulty
// sheets must give errors with a row number, while unknown speakers and symbols give warnings and
// still import. In a hand-built row, column 0 is the speaker; in a sheet the command key stands
// before it, so sheet columns are one higher.
SpreadSheetMirelCommand Row(std::initializer_list<std::pair<int, const char*>> cells) {
    SpreadSheetMirelCommand r;
    for (auto [c, t] : cells)
        r.args[c] = t;
    return r;
}

// Speakers are looked up by object name in the loaded scene, so this must exist before a row is
// converted.
struct LockScene {
    test::TestEngine te{"dialogue-lock"};
    LockScene() { EXPECT_TRUE(te.Scenes().LoadScene("Lock")); }
};

// A locale that writes numbers with a comma for the life of the object: the machine's own German one, or
// one made for the test when the machine has none.
struct CommaLocale {
    // A null locale asks for the current one without changing it. The answer is copied into a
    // string because later setlocale calls may overwrite the buffer.
    std::string old = std::setlocale(LC_ALL, nullptr);
    test::TempDir dir{"comma-locale"};
    bool set = false;
    CommaLocale() {
        set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        if (!set) {
            const std::string made =
                "localedef -i de_DE -f UTF-8 '" + (dir.path / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            // The locale was compiled into the temporary folder, so LOCPATH points there just for
            // the next setlocale call and is removed again, leaving later lookups on the usual
            // path. If localedef is absent or fails, set stays false and the tests go on.
            if (std::system(made.c_str()) == 0) {
                ::setenv("LOCPATH", dir.path.c_str(), 1);
                set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
                ::unsetenv("LOCPATH");
            }
        }
    }
    // Puts the old locale back even when none was set, and does so before the members, the folder
    // among them, are destroyed.
    ~CommaLocale() { std::setlocale(LC_ALL, old.c_str()); }
};

} // namespace

TEST(DialogueRowImport, CellsReadAsTextFlagsAndNumbersTheSameInEveryLocale) {
    CommaLocale comma;
    // Proves that the comma locale is really in force: strtof stops at the point and gives 1.
    // Otherwise the checks below would pass without testing anything about locales.
    if (comma.set) {
        EXPECT_FLOAT_EQ(std::strtof("1.5", nullptr), 1) << "the locale reads a point as the end of a number";
    } else {
        std::printf("no comma locale on this machine: the numbers are read in the C locale only\n");
    }
    const SpreadSheetMirelCommand r = Row({{0, "  Zuzu "},
                                           {1, "TRUE "},
                                           {2, "yes"},
                                           {3, "1.5"},
                                           {4, "-2"},
                                           {5, "1,5"},
                                           {6, "1e3"},
                                           {7, "nan"},
                                           {8, "abc"},
                                           {9, "+0.25"},
                                           {10, "1e99"}});
    EXPECT_EQ(r.GetArg(0), "  Zuzu ");
    // The second argument asks for the cell trimmed and in lower case; without it the spaces and
    // capitals are kept.
    EXPECT_EQ(r.GetArg(0, true), "zuzu");
    EXPECT_EQ(r.GetArg(42), "");
    EXPECT_TRUE(r.GetArgAsBool(1, false));
    // The default is true here and the answer still false: a cell that is present but not true
    // does not fall back to the default.
    EXPECT_FALSE(r.GetArgAsBool(2, true)) << "only true is true";
    EXPECT_TRUE(r.GetArgAsBool(42, true)) << "a missing column takes the default";
    struct Case {
        int column;
        float value;
    };
    // A cell counts as a number only as a whole and with a point, so "1,5" gives 0 and not 1, even
    // under the comma locale. "nan" and 1e99, which is too large for a float, give 0 as well, so
    // no odd value gets into a position.
    const Case numbers[] = {{3, 1.5f}, {4, -2},    {5, 0},  {6, 1000}, {7, 0},
                            {8, 0},    {9, 0.25f}, {10, 0}, {42, 0}};
    for (const Case& c : numbers)
        EXPECT_FLOAT_EQ(r.GetArgAsFloat(c.column), c.value)
            << r.GetArg(c.column) << (comma.set ? " (comma locale)" : "");
}

TEST(DialogueRowImport, SayRowsNameTheSpeakerStateAndPlacement) {
    LockScene scene;
    struct Case {
        SpreadSheetMirelCommand row;
        OrrinSay::CharSay speaker;
        const char* object; // the Npc's object found, "" none
        // Compared with animationName for an Npc, and with the name of the speaker's own state
        // enumerator for a main character.
        const char* stateOrAnimation;
        bool setDirection, facingLeft, cam;
    };
    // Columns are 0 speaker, 1 text, 2 state, 3 turn, 4 left and 6 camera. Facing left is the
    // default even where no turn is asked for, as in the first row; Marin's "false" in column 4 is
    // what turns it off. A state name her enum lacks becomes sameAsPrevious.
    const Case cases[] = {
        {Row({{0, "Zuzu"}, {1, "Hi."}, {2, "talkHappy"}}), OrrinSay::CharSay::Zuzu, "", "talkHappy", false,
         true, false},
        // Names are exact: lower case is some other object, which this scene lacks.
        {Row({{0, "zuzu"}, {1, "Hi."}}), OrrinSay::CharSay::Npc, "", "", false, true, false},
        // No column 4: a turn made with TRUE and a space faces left.
        {Row({{0, "Friend"}, {1, "Hello."}, {2, "wave"}, {3, "TRUE "}}), OrrinSay::CharSay::Npc, "Friend",
         "wave", true, true, false},
        {Row({{0, "Marin"}, {1, "x"}, {2, "noSuchState"}, {3, "true"}, {4, "false"}, {6, "True"}}),
         OrrinSay::CharSay::Marin, "", "sameAsPrevious", true, false, true},
        {Row({{0, "Lulu"}, {1, "x"}, {2, "talk"}}), OrrinSay::CharSay::Lulu, "", "talk", false, true, false},
    };
    for (const Case& c : cases) {
        // The search for the lookup error below must see this row's log alone.
        LogCapture::Clear();
        OrrinSay say;
        // These fields are set to values a row does not give, so the checks at the end show that
        // the conversion resets them: the position to zero and the three flags to true.
        say.customPosition = Vec2(3, 4);
        say.showAlways = say.waitForClick = say.fadeWhenDone = false;
        say.ConvertFrom(c.row);
        const std::string what = c.row.GetArg(0);
        EXPECT_EQ(say.orrinCharacter, c.speaker) << what;
        EXPECT_EQ(say.storyText, c.row.GetArg(1)) << what;
        EXPECT_EQ(say.charPos.Get() ? say.charPos.Get()->name : "", c.object) << what;
        if (c.speaker == OrrinSay::CharSay::Npc) {
            // The name is kept whether or not the object was found.
            EXPECT_EQ(say.charPosTemp, what);
            EXPECT_EQ(say.animationName, c.stateOrAnimation) << what;
            // Works both ways: the error must appear when no object is expected and must be absent
            // when one is.
            EXPECT_EQ(LogCapture::Contains("ERROR: Can't find " + what + " in the scene"), !*c.object)
                << what;
        } else {
            // Whatever is neither Zuzu nor Marin is read as Lulu, so a row for another main
            // character needs a branch of its own here.
            const std::string state = c.speaker == OrrinSay::CharSay::Zuzu    ? EnumName(say.zuzuState)
                                      : c.speaker == OrrinSay::CharSay::Marin ? EnumName(say.marinState)
                                                                              : EnumName(say.luluState);
            EXPECT_EQ(state, c.stateOrAnimation) << what;
        }
        EXPECT_EQ(say.setCharDirection, c.setDirection) << what;
        EXPECT_EQ(say.facingLeft, c.facingLeft) << what;
        EXPECT_EQ(say.camPosition, c.cam) << what;
        EXPECT_TRUE(say.showAlways && say.waitForClick && say.fadeWhenDone) << what;
        EXPECT_FLOAT_EQ(say.customPosition.x, 0);
        EXPECT_FLOAT_EQ(say.customPosition.y, 0);
    }
}

TEST(DialogueRowImport, EmoteRowsTakeTheirSymbolsAndLeaveOthersAsTheyWere) {
    LockScene scene;
    using E = ExpressionBalloonBox::Expression;
    struct Case {
        const char* symbol;
        E expression;
    };
    // The last two are no symbols, so the command keeps the sweat it is given before the
    // conversion. Any run of question marks shown here means question, but "!" and "!!" differ.
    const Case cases[] = {{"!!", E::exclamation1}, {"?", E::question},   {"???", E::question},
                          {"?!", E::exclamation2}, {"(love)", E::heart}, {"...", E::think},
                          {"!", E::exclamation},   {":)", E::sweat},     {"", E::sweat}};
    for (const Case& c : cases) {
        ExpressionCommand emote;
        emote.expressionBalloon = E::sweat;
        // An emote reads its camera flag from column 12, where a say row has it in column 6.
        emote.ConvertFrom(Row({{0, "Friend"}, {1, c.symbol}, {12, "TRUE"}}));
        EXPECT_EQ(emote.expressionBalloon, c.expression) << c.symbol;
        EXPECT_EQ(emote.orrinCharacter, OrrinSay::CharSay::Npc);
        ASSERT_NE(emote.charPos.Get(), nullptr);
        EXPECT_EQ(emote.charPos.Get()->name, "Friend");
        EXPECT_TRUE(emote.camPosition);
    }
    ExpressionCommand zizo;
    zizo.ConvertFrom(Row({{0, "Zizo"}, {1, "?"}}));
    EXPECT_EQ(zizo.orrinCharacter, OrrinSay::CharSay::Zizo);
    EXPECT_EQ(zizo.charPos.Get(), nullptr) << "a main character is found when the emote runs";
    EXPECT_FALSE(zizo.camPosition);
}

TEST(DialogueRowImport, ASheetBecomesAFlowchartTheGameLoads) {
    // The header, the # note and the row of empty cells make no command. The quoted cell keeps its
    // comma, the comment's text stands in the text column after an empty speaker, and the last key
    // is in lower case to show that case does not matter.
    const std::string sheet = "key,speaker,text,state,turn,left,,camera\n"
                              "Block,Greeting\n"
                              "Say,Zuzu,\"Hello, friend.\",talkHappy,TRUE\n"
                              "Expression,Friend,(love)\n"
                              "Comment,,remember the lamp\n"
                              "# a note for the writers\n"
                              ",,,\n"
                              "Say,Friend,Hi!,wave,,,,TRUE\n"
                              "Block,Later\n"
                              "say,Zuzu,Bye.\n";
    std::string error;
    nlohmann::json sceneJson;
    ASSERT_TRUE(ReadJsonFile(test::FixtureDir("dialogue-lock") / "Scenes" / "Lock.json", sceneJson, error));
    const auto objects = SpreadsheetRowImport::SceneObjects(sceneJson);
    SpreadsheetRowImport::Options options;
    options.localizationId = "Greeting";
    // The options hold a pointer, so the map must outlive the import.
    options.sceneObjects = &objects;
    const SpreadsheetRowImport::Result result = SpreadsheetRowImport::Import(sheet, options);
    // The message is built only if the check fails, so errors[0] is not touched on an empty list.
    // The warnings check below relies on the same.
    ASSERT_TRUE(result.Ok()) << SpreadsheetRowImport::Describe(result.errors[0]);
    EXPECT_EQ(result.blocks, 2);
    // Four commands in Greeting and one in Later.
    EXPECT_EQ(result.commands, 5);
    EXPECT_TRUE(result.warnings.empty()) << SpreadsheetRowImport::Describe(result.warnings[0]);

    // Into a copy of the fixture's scene, loaded by the game.
    test::TempDir dir("row-import");
    std::filesystem::create_directories(dir.path / "Scenes");
    // The link's target is made absolute because a relative one would be resolved from the
    // temporary folder.
    std::filesystem::create_directory_symlink(
        std::filesystem::absolute(test::FixtureDir("dialogue-lock") / "Resources"), dir.path / "Resources");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // engine reads it. The scene file below is written the same way.
    std::ofstream(dir.path / "content.json") << R"({"format": 1, "firstScene": "Imported"})";
    // Added beside the fixture's own objects, so that the reference to Friend can be resolved on
    // loading.
    sceneJson["objects"].push_back(
        {{"name", "Imported"}, {"components", nlohmann::json::array({result.flowchart})}});
    std::ofstream(dir.path / "Scenes" / "Imported.json") << sceneJson.dump(2);
    test::TestEngine te(dir.path);
    ASSERT_TRUE(te.Scenes().LoadScene("Imported", LoadSceneMode::Single, &error)) << error;
    Flowchart* fc = te.Scenes().Find("Imported")->GetComponent<Flowchart>();
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc->GetLocalizationId(), "Greeting");
    Block* greeting = fc->FindBlock("Greeting");
    ASSERT_TRUE(greeting && fc->FindBlock("Later"));
    // A fatal check, because the commands are indexed below in sheet order.
    ASSERT_EQ(greeting->Commands().size(), 4u);
    auto* hello = dynamic_cast<OrrinSay*>(greeting->Commands()[0].get());
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->storyText, "Hello, friend.");
    EXPECT_EQ(hello->zuzuState, AnimationStateZuzu::talkHappy);
    // The row has TRUE for the turn and no cell for left, so the default direction applies.
    EXPECT_TRUE(hello->setCharDirection && hello->facingLeft);
    auto* heart = dynamic_cast<ExpressionCommand*>(greeting->Commands()[1].get());
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->expressionBalloon, ExpressionBalloonBox::Expression::heart);
    // The JSON holds just a name; after loading it must be the very object in this scene.
    EXPECT_EQ(heart->charPos.Get(), te.Scenes().Find("Friend"));
    auto* note = dynamic_cast<Comment*>(greeting->Commands()[2].get());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->commentText, "remember the lamp");
    auto* hi = dynamic_cast<OrrinSay*>(greeting->Commands()[3].get());
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(hi->charPos.Get(), te.Scenes().Find("Friend"));
    EXPECT_EQ(hi->animationName, "wave");
    EXPECT_TRUE(hi->camPosition);
}

TEST(DialogueRowImport, RowsNoCommandTakesAreErrorsNamingTheirRow) {
    struct Case {
        const char* sheet;
        // Counted from 1 over the sheet's rows, Block rows included; 0 stands for an error of the
        // sheet as a whole.
        int row;
        const char* says;
    };
    // Follower and navigator lines are known keys that a row cannot express, so their message
    // differs from that for Shout. The text errors are an unclosed quote, a quote inside an
    // unquoted cell and bytes that are not UTF-8. A sheet with nothing but a header and notes
    // fails like an empty one.
    const Case cases[] = {
        {"Block,A\nSay,Zuzu,Hi\nSayFollower,Lulu,Hi\n", 3, "cannot be made from a row"},
        {"Block,A\nOrrinSayNavigator,Zizo,Hi\n", 2, "cannot be made from a row"},
        {"Block,A\nShout,Zuzu,Hi\n", 2, "unknown command key 'Shout'"},
        {"Block\nSay,Zuzu,Hi\n", 1, "needs the block's name"},
        {"Block,A\nSay,Zuzu,Hi\nBlock,A\n", 3, "already there"},
        {"Say,Zuzu,\"Hi\n", 0, "not spreadsheet text"},
        {"Say,Zuzu,Hi\"there\n", 0, "not spreadsheet text"},
        {"\xff\xfe,Say\n", 0, "not spreadsheet text"},
        {"", 0, "no command rows"},
        {"key,a,b\n# only notes\n", 0, "no command rows"},
    };
    for (const Case& c : cases) {
        const auto result = SpreadsheetRowImport::Import(c.sheet, {});
        ASSERT_FALSE(result.Ok()) << c.sheet;
        EXPECT_EQ(result.errors[0].row, c.row) << c.sheet;
        EXPECT_NE(result.errors[0].message.find(c.says), std::string::npos) << result.errors[0].message;
    }

    // Without a scene the speakers are named for the scene to find when it loads; with one, a missing name
    // is said and the line keeps the name only.
    const auto loose = SpreadsheetRowImport::Import("Say,Friend,Hi\n", {});
    ASSERT_TRUE(loose.Ok());
    // Commands that come before any Block row go into a block of this name.
    EXPECT_EQ(loose.flowchart["blocks"][0]["name"], "Start");
    EXPECT_EQ(loose.flowchart["blocks"][0]["commands"][0]["charPos"]["objectRef"], "Friend");
    // An empty map is not the same as no map: here names are checked and none is found, whereas
    // the import above had no map and checked nothing.
    const std::map<std::string, std::string> none;
    SpreadsheetRowImport::Options checked;
    checked.sceneObjects = &none;
    const auto missing = SpreadsheetRowImport::Import("Say,Friend,Hi\nExpression,Friend,:)\n", checked);
    ASSERT_TRUE(missing.Ok());
    // One for Friend in each of the two rows, and one for the symbol, which comes last. Warnings
    // leave the result Ok.
    ASSERT_EQ(missing.warnings.size(), 3u);
    EXPECT_EQ(SpreadsheetRowImport::Describe(missing.warnings[0]),
              "row 1: ERROR: Can't find Friend in the scene; the line keeps the name only");
    EXPECT_FALSE(missing.flowchart["blocks"][0]["commands"][0].contains("charPos"));
    EXPECT_NE(missing.warnings[2].message.find("':)' is no emote symbol"), std::string::npos);
}
