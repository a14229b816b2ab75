// What the game plugs into the runtime: the creation hook and a global flowchart made from a template,
// substitution that sees it, localisation hooks and method calls through the operation registry.
#include "FlowTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/flow/FlowchartData.h"
#include "engine/flow/StringTable.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
const char* GLOBAL_TEMPLATE = R"({"type": "Template", "object": {"name": "FromTemplate", "components": [
  {"type": "Flowchart", "variables": [
    {"type": "Integer", "key": "chapter", "value": 3, "scope": "Public"},
    {"type": "String", "key": "secret", "value": "hidden"}]}]}})";

const char* STORY = R"({
  "localizationId": "Story",
  "variables": [{"type": "String", "key": "name", "value": "Ann"}, {"type": "String", "key": "line", "value": ""}],
  "blocks": [
    {"name": "Opening", "eventHandler": {"type": "GameStarted"}, "commands": [
      {"type": "SetVariable", "variable": "line",
       "value": "{$name}: chapter {$chapter}, {$secret}, {$missing}, {$level} {$name"}
    ]},
    {"name": "Talk", "commands": [
      {"type": "TestSay", "itemId": 10, "text": "Hello"},
      {"type": "TestSay", "itemId": 11, "text": "Bye"}
    ]}
  ]})";

// Creates the global flowchart the first time any flowchart is created, as the game does.
struct GlobalMaker {
    Ref<Flowchart> global;
    bool started = false;
    std::vector<std::string> created;
    void Install(FlowWorld& w) {
        w.Runtime().flowchartCreated.Connect([this, &w](Flowchart& fc) {
            created.push_back(fc.GetName());
            if (started) return;
            started = true;
            GameObject* go = w.te.Scenes().Instantiate("Global");
            go->name = "GlobalFlowchart";
            w.te.Scenes().DontDestroyOnLoad(go);
            global = go->GetComponent<Flowchart>();
            global->AddVariable(VariableType::Float, "level", VariableScope::Public)->SetFloat(2.5f);
        });
        w.Runtime().globalFlowchart = [this] { return global.Get(); };
    }
};

struct Exit : Component {
    void Leave() { Engine::Get().Scenes().LoadScene("Next"); }
};

struct Door : Component {
    std::string log;
    void Open(int times, std::string who, float speed) {
        log +=
            who + " x" + std::to_string(times) + " at " + std::to_string(static_cast<int>(speed * 10)) + ";";
    }
};
} // namespace

TEST(FlowHooks, GlobalFlowchartExistsBeforeAnyBlockAndSubstitutionSeesItsPublicKeys) {
    FlowWorld w{{{"Main", SceneWith("Story", STORY)}, {"Next", R"({"format": 1, "objects": []})"}},
                {{"Global", GLOBAL_TEMPLATE}}};
    GlobalMaker maker;
    maker.Install(w);
    ASSERT_TRUE(w.Load());
    ASSERT_TRUE(maker.global);
    EXPECT_EQ(maker.created, (std::vector<std::string>{"Story", "FromTemplate"}));
    w.te.Step();
    EXPECT_EQ(w.Get("Story")->GetStringVariable("line"), "Ann: chapter 3, {$secret}, {$missing}, 2.5 {$name");

    // Kept across loads, saved under its new name.
    ASSERT_TRUE(w.Load("Next"));
    ASSERT_TRUE(maker.global);
    EXPECT_EQ(FlowchartData::Encode(*maker.global).flowchartName, "GlobalFlowchart");
    EXPECT_EQ(w.Runtime().FindFlowchart("GlobalFlowchart"), maker.global.Get());
    EXPECT_EQ(maker.created.size(), 2u) << "the hook runs once per flowchart";
}

TEST(FlowHooks, LocalisableTextsByStringIdAndTheStringTable) {
    FlowWorld w{{{"Main", SceneWith("Story", STORY)}}};
    ASSERT_TRUE(w.Load());
    Flowchart* fc = w.Get("Story");
    ASSERT_EQ(fc->GetLocalizableTexts().size(), 2u);
    EXPECT_EQ(fc->GetLocalizableTexts()[0]->GetStringId(), "SAY.Story.10");

    StringTable table;
    table.AddStandardTexts(*fc);
    table.Set("SAY.Story.10", "fr", "Bonjour");
    EXPECT_EQ(table.ApplyTo(*fc, "fr"), 2);
    EXPECT_EQ(fc->FindLocalizable("SAY.Story.10")->GetStandardText(), "Bonjour");
    EXPECT_EQ(fc->FindLocalizable("SAY.Story.11")->GetStandardText(), "Bye")
        << "no French: the standard text";
    table.ApplyTo(*fc, "en");
    EXPECT_EQ(fc->FindLocalizable("SAY.Story.10")->GetStandardText(), "Hello")
        << "switching back restores it";
    EXPECT_TRUE(fc->SetLocalizedText("SAY.Story.11", "Ciao"));
    EXPECT_FALSE(fc->SetLocalizedText("SAY.Story.99", "?"));
    EXPECT_EQ(fc->FindLocalizable("SAY.Story.11")->GetStandardText(), "Ciao");
}

TEST(FlowHooks, InvokeMethodCallsANamedOperationWithTypedArguments) {
    std::string fc = R"({"variables": [{"type": "String", "key": "who", "value": "Ann"}],
      "blocks": [{"name": "Knock", "commands": [
        {"type": "InvokeMethod", "targetObject": {"objectRef": "Door"}, "componentType": "Door",
         "operation": "Open", "arguments": [2, {"variable": "who"}, 1.5]},
        {"type": "InvokeMethod", "targetObject": {"objectRef": "Door"}, "operation": "Open",
         "arguments": ["wrong", "kinds", 1]}
      ]}]})";
    FlowWorld w{
        {{"Main", SceneWith("Story", fc, R"([{"name": "Door", "components": [{"type": "Door"}]}])")}}};
    w.te.Types().Register<Door>("Door");
    w.te.Types().Operations().Add("Open", &Door::Open);
    ASSERT_TRUE(w.Load());
    Flowchart* story = w.Get("Story");
    story->SetStringVariable("who", "Bo");
    LogCapture::Clear();
    story->ExecuteBlock("Knock");
    EXPECT_EQ(w.te.Scenes().Find("Door")->GetComponent<Door>()->log, "Bo x2 at 15;");
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Error, "argument 1 has the wrong type"));
    EXPECT_FALSE(story->HasExecutingBlocks()) << "a failed call still lets the block go on";
}

TEST(FlowHooks, AnOperationThatUnloadsTheFlowchartsOwnSceneEndsTheRunQuietly) {
    std::string fc = R"({"blocks": [{"name": "Go", "commands": [
        {"type": "InvokeMethod", "targetObject": {"objectRef": "Story"}, "operation": "Leave"},
        {"type": "DebugLog", "logMessage": "still here"}]}]})";
    FlowWorld w{{{"Main", SceneWith("Story", fc)}, {"Next", R"({"format": 1, "objects": []})"}}};
    w.te.Types().Register<Exit>("Exit");
    w.te.Types().Operations().Add("Leave", &Exit::Leave);
    ASSERT_TRUE(w.Load());
    w.Get("Story")->gameObject()->AddComponent<Exit>();
    LogCapture::Clear();
    EXPECT_TRUE(w.Get("Story")->ExecuteBlock("Go"));
    EXPECT_EQ(w.te.Scenes().GetActiveScene()->Name(), "Next");
    EXPECT_FALSE(LogCapture::Contains("still here"));
}
