#include "engine/flow/FlowchartData.h"
#include "game/core/MirelSaveData.h"
#include "game/core/RecordJson.h"
#include "game/core/SavePointData.h"
#include "game/core/SessionData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace velmo;

namespace {
constexpr int PAGES = 14;

struct Vars : SessionRepairContext {
    std::map<std::string, float> values;
    std::set<std::string> once;
    mutable std::vector<std::string> achievements;
    float Value(const std::string& k) const {
        auto it = values.find(k);
        return it == values.end() ? 0.0f : it->second;
    }
    int IntVar(const std::string& k) const override { return static_cast<int>(Value(k)); }
    float FloatVar(const std::string& k) const override { return Value(k); }
    bool BoolVar(const std::string& k) const override { return Value(k) != 0; }
    bool OnceListHas(const std::string& k) const override { return once.count(k) > 0; }
    void UnlockAchievement(const std::string& n) const override { achievements.push_back(n); }
    int PageLibraryLength() const override { return PAGES; }
    const SessionRepairContext& Context() const { return *this; }
};
} // namespace

TEST(SaveRecords, NewPlayThroughHasItsStartingItemsAndPage) {
    SessionData s = SessionData::NewSessionData(PAGES);
    EXPECT_EQ(s.collectedItemList, (std::vector<std::string>{"Baton", "Ladder"}));
    EXPECT_TRUE(s.currentItemList.empty());
    ASSERT_EQ(s.collectedVerevuvStoryList.size(), static_cast<size_t>(PAGES));
    for (int i = 0; i < PAGES; ++i)
        EXPECT_EQ(s.collectedVerevuvStoryList[i], i == 5) << i;
}

TEST(SaveRecords, BucketListAppearsFromChapterOneStateOne) {
    struct Case {
        float chapter, state;
        size_t entries;
    };
    const Case cases[] = {{0, 9, 0}, {1, 0.5f, 0}, {1, 1.0f, 11}, {2, 0, 11}};
    for (const Case& c : cases) {
        Vars v;
        v.values["general_chapter"] = c.chapter;
        v.values["general_chapterState"] = c.state;
        SessionData s = SessionData::NewSessionData(PAGES);
        s.RepairData(v.Context());
        EXPECT_EQ(s.bucketList.size(), c.entries) << c.chapter << " " << c.state;
        if (c.entries) {
            EXPECT_EQ(s.bucketList.front().key, "BucketList_ZizoThrowParty");
            EXPECT_EQ(s.bucketList.back().key, "BucketList_ZizoFindTreasure");
            EXPECT_EQ(s.bucketList[4].progress, c.chapter > 1 ? 1.0f : 0.0f); // ZizoWatchMovie: c > 1
        }
        if (c.entries) {
            s.bucketList.resize(1);
            s.RepairData(v.Context());
            EXPECT_EQ(s.bucketList.size(), 1u); // never rebuilt once it has entries
        }
    }
}

TEST(SaveRecords, PagesAreRecomputedOnlyWhenTheLibraryGrew) {
    Vars v;
    v.values["general_chapter"] = 2;
    v.values["general_chapterState"] = 5.85f;
    v.values["ch1_cinemaStep"] = 6;
    SessionData s = SessionData::NewSessionData(PAGES - 1);
    s.RepairData(v.Context());
    ASSERT_EQ(s.collectedVerevuvStoryList.size(), static_cast<size_t>(PAGES));
    EXPECT_TRUE(s.collectedVerevuvStoryList[1]);  // c = 2 and s >= 5.85 (float32 against float32)
    EXPECT_TRUE(s.collectedVerevuvStoryList[4]);  // cinema step > 5
    EXPECT_FALSE(s.collectedVerevuvStoryList[5]); // follows its flag, which is unset
    v.values["ch1_cinemaStep"] = 0;
    s.RepairData(v.Context());
    EXPECT_TRUE(s.collectedVerevuvStoryList[4]); // long enough now: kept as it is
    EXPECT_EQ(v.achievements, (std::vector<std::string>{"CompletePrologue", "CompleteChapter1",
                                                        "CompletePrologue", "CompleteChapter1"}));
}

TEST(SaveRecords, DiveRecordOfTheSameSceneIsReplacedAndGoesLast) {
    OrrindiveData d;
    d.AddOrrindiveBeforeData({"A", {1, 1}, false, "x"});
    d.AddOrrindiveBeforeData({"B", {2, 2}, true, "y"});
    d.AddOrrindiveBeforeData({"A", {3, 3}, true, "z"});
    ASSERT_EQ(d.Records().size(), 2u);
    EXPECT_EQ(d.Records().back().targetOrrindiveNpcName, "z");
    EXPECT_EQ(d.GetOrrindiveBeforeData("B", true)->scene, "B");
    EXPECT_FALSE(d.GetOrrindiveBeforeData("B", false).has_value());
}

TEST(SaveRecords, SlotJsonNestsTextInTextInDeclarationOrder) {
    FlowchartData fd;
    fd.flowchartName = "GlobalFlowchart";
    fd.intVars.push_back({"general_chapter", 2});
    fd.stringVars.push_back({"name", "say \"hi\"\n"});
    fd.floatVars.push_back({"general_chapterState", 0.1f});
    SavePointData sp = SavePointData::Create("Room", "2", "Room");
    sp.saveDataItems.push_back({SaveDataItem::FLOWCHART_DATA, fd.ToText()});
    sp.sessionData = SessionData::NewSessionData(PAGES);
    sp.sessionData.currentNavigator = NavigatorType::Lulu; // optional: never written
    sp.charPos = {1.5f, -2, 0};
    MirelSaveData slot("save_data3", "1.0.0");
    slot.saveHistory.savePoint = sp.ToJsonText();
    slot.saveHistory.chapter = "2";
    std::string file = RecordJson::Dump(slot);

    EXPECT_EQ(file.find('\n'), std::string::npos); // compact outside
    EXPECT_EQ(file.rfind(
                  R"({"key":"save_data3","gameVersion":"1.0.0","saveHistory":{"version":1,"savePoint":")", 0),
              0u);
    EXPECT_NE(file.find(R"(\n    \"savePointKey\": \"Room\")"),
              std::string::npos); // pretty inside, escaped once
    EXPECT_NE(file.find(R"(\"data\": \"{\\\"flowchartName\\\":\\\"GlobalFlowchart\\\")"),
              std::string::npos);                                     // twice
    EXPECT_NE(file.find(R"(\\\"value\\\":0.1})"), std::string::npos); // float32 written as its shortest text
    EXPECT_EQ(file.find("currentNavigator\\\":"), std::string::npos);

    MirelSaveData back;
    std::string error;
    ASSERT_TRUE(RecordJson::Parse(file, back, error)) << error;
    SavePointData sp2;
    ASSERT_TRUE(SavePointData::FromJsonText(back.saveHistory.savePoint, sp2, error)) << error;
    EXPECT_EQ(sp2.charPos, sp.charPos);
    EXPECT_FALSE(sp2.sessionData.currentNavigator.has_value());
    FlowchartData fd2;
    ASSERT_TRUE(FlowchartData::FromText(sp2.saveDataItems[0].data, fd2, error));
    EXPECT_EQ(fd2.stringVars[0].value, "say \"hi\"\n");
    EXPECT_EQ(RecordJson::Dump(back), file); // byte-identical re-encode
}

TEST(SaveRecords, DamagedLevelsAreRefusedWhole) {
    struct Case {
        const char* savePoint;
        const char* error;
    };
    const Case cases[] = {
        {"{not json", "save point: not valid JSON"},
        {R"({"chapter": "two"})", "chapter: expected an integer"},
        {R"({"saveDataItems": [{"dataType": "FlowchartData", "data": "{broken"}]})", "flowchart item 0"},
        {R"({"saveDataItems": [{"dataType": "FlowchartData", "data": "{\"flowchartName\": \"F\", \"intVars\": [{\"key\": \"a\", \"value\": 1e99}]}"}]})",
         "a bad entry in 'intVars'"},
        {R"({"saveDataItems": [{"dataType": "NarrativeLogData", "data": "{\"lines\": 3}"}]})",
         "narrative log item 0"},
        {R"({"charPos": {"x": "left"}})", "charPos: x: expected a number"},
        {R"({"navigator": 99999999999})", "navigator: integer out of range"},
    };
    for (const Case& c : cases) {
        SavePointData out;
        out.savePointKey = "untouched";
        std::string error;
        EXPECT_FALSE(SavePointData::FromJsonText(c.savePoint, out, error)) << c.savePoint;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
        EXPECT_EQ(out.savePointKey, "untouched");
    }
}

TEST(SaveRecords, PlayTimeKeepsCountingOverHundredsOfHours) {
    SessionData s;
    const double frame = 1.0 / 60.0;
    for (int i = 0; i < 60 * 60 * 60 * 3; ++i)
        s.AddPlayTime(frame); // three hours of frames
    EXPECT_NEAR(s.playTime, 3 * 3600.0, 0.01);
    s.playTime = 360000; // a hundred hours, as loaded
    for (int i = 0; i < 600; ++i)
        s.AddPlayTime(frame);
    EXPECT_NEAR(s.playTime, 360010.0, 0.05); // a float32 sum of 1/60 would stand still here
}
