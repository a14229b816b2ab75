// The message broadcast and typed events.
#include "FlowTestSupport.h"

#include "engine/flow/EventDispatcher.h"
#include "engine/flow/TypedEventHandler.h"
#include "engine/flow/handlers/MessageReceived.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
std::string Handlers(const std::string& counter,
                     const std::vector<std::pair<std::string, std::string>>& blocks) {
    nlohmann::json fc = {{"variables", {{{"type", "Integer"}, {"key", counter}, {"value", 0}}}},
                         {"blocks", nlohmann::json::array()}};
    for (auto& [name, message] : blocks)
        fc["blocks"].push_back(
            {{"name", name},
             {"eventHandler", {{"type", "MessageReceived"}, {"message", message}}},
             {"commands",
              {{{"type", "SetVariable"}, {"variable", counter}, {"setOperator", "Add"}, {"value", 1}}}}});
    return fc.dump();
}

// A handler kind of the game that takes every message starting with its prefix.
struct PrefixHandler : MessageReceived {
    bool OnSendMessage(std::string_view sent) override {
        if (sent.substr(0, message.size()) != message) return false;
        ExecuteBlock();
        return true;
    }
};

struct Thunder {
    int strength = 0;
};

// Starts its block for thunder of at least its strength.
struct ThunderHeard : TypedEventHandler<Thunder> {
    int minimum = 0;
    template <class V> void Fields(V& v) {
        EventHandler::Fields(v);
        v("minimum", minimum);
    }
    void OnEvent(const Thunder& t) override {
        if (t.strength >= minimum) ExecuteBlock();
    }
};
} // namespace

TEST(FlowMessages, NamesMatchWithoutCaseAndTheResultSaysWhetherTaken) {
    FlowWorld w{{{"Main", SceneWith({{"Park", Handlers("hits", {{"A", "GoTo_Park"}, {"B", "GoTo_Park"}})},
                                     {"Empty", Handlers("hits", {{"C", ""}})}})}}};
    ASSERT_TRUE(w.Load());
    Flowchart* park = w.Get("Park");
    struct Case {
        const char* sent;
        bool taken;
        int hits;
    };
    for (Case c : {Case{"goto_park", true, 2}, Case{"GOTO_PARK", true, 4}, Case{"GoTo_Park ", false, 4},
                   Case{"", false, 4}, Case{"GoTo_Par", false, 4}}) {
        EXPECT_EQ(Flowchart::BroadcastMessage(c.sent), c.taken) << "'" << c.sent << "'";
        EXPECT_EQ(park->GetIntegerVariable("hits"), c.hits) << "'" << c.sent << "'";
    }
}

TEST(FlowMessages, InactiveObjectsDoNotHearAndRunningBlocksStillCountAsTaken) {
    std::string slow =
        R"({"blocks": [{"name": "Slow", "eventHandler": {"type": "MessageReceived", "message": "Go"},
                          "commands": [{"type": "TestAsync"}]}]})";
    FlowWorld w{{{"Main", SceneWith({{"Slow", slow}, {"Hidden", Handlers("hits", {{"H", "Go"}})}})}}};
    ASSERT_TRUE(w.Load());
    w.Get("Hidden")->gameObject()->SetActive(false);
    EXPECT_TRUE(Flowchart::BroadcastMessage("go"));
    EXPECT_EQ(TestAsync::waiting.size(), 1u);
    EXPECT_TRUE(Flowchart::BroadcastMessage("go")) << "already running, still taken";
    EXPECT_EQ(TestAsync::waiting.size(), 1u);
    EXPECT_EQ(w.Get("Slow")->GetExecutionCount("Slow"), 1);
    w.Get("Slow")->gameObject()->SetActive(false);
    EXPECT_FALSE(Flowchart::BroadcastMessage("go"));
}

TEST(FlowMessages, HandlerKindsMayMatchTheirOwnWay) {
    std::string fc = R"({"variables": [{"type": "Integer", "key": "n", "value": 0}],
      "blocks": [{"name": "Any", "eventHandler": {"type": "PrefixHandler", "message": "Rift"},
                  "commands": [{"type": "SetVariable", "variable": "n", "setOperator": "Add", "value": 1}]}]})";
    FlowWorld w{{{"Main", SceneWith("Rifts", fc)}}};
    w.te.Types().Register<PrefixHandler>("PrefixHandler");
    ASSERT_TRUE(w.Load());
    EXPECT_TRUE(Flowchart::BroadcastMessage("RiftFound_3"));
    EXPECT_FALSE(Flowchart::BroadcastMessage("riftfound_3"));
    EXPECT_EQ(w.Get("Rifts")->GetIntegerVariable("n"), 1);
}

TEST(FlowMessages, HandlerThatDisablesLaterFlowchartsMidBroadcast) {
    // The first handler's block hides the second flowchart; the broadcast must skip it, not crash.
    std::string first =
        R"({"blocks": [{"name": "A", "eventHandler": {"type": "MessageReceived", "message": "Go"},
        "commands": [{"type": "SetActive", "targetGameObject": {"objectRef": "Second"}, "activeState": false}]}]})";
    FlowWorld w{{{"Main", SceneWith({{"First", first}, {"Second", Handlers("hits", {{"B", "Go"}})}})}}};
    ASSERT_TRUE(w.Load());
    EXPECT_TRUE(Flowchart::BroadcastMessage("Go"));
    EXPECT_EQ(
        w.te.Scenes().GetActiveScene()->Find("Second")->GetComponent<Flowchart>()->GetIntegerVariable("hits"),
        0);
}

TEST(FlowMessages, AFlowchartSwitchedOnMidBroadcastHearsOnlyTheNextOne) {
    // The first handler's block switches the second flowchart on, or off and on again, before its turn:
    // either way it joins the next broadcast, not this one.
    struct Case {
        const char* what;
        std::vector<bool> switches;
        bool startsActive;
    };
    for (const Case& c :
         {Case{"switched on", {true}, false}, Case{"off and on again", {false, true}, true}}) {
        nlohmann::json first = {{"blocks",
                                 {{{"name", "A"},
                                   {"eventHandler", {{"type", "MessageReceived"}, {"message", "Go"}}},
                                   {"commands", nlohmann::json::array()}}}}};
        for (bool on : c.switches)
            first["blocks"][0]["commands"].push_back({{"type", "SetActive"},
                                                      {"targetGameObject", {{"objectRef", "Second"}}},
                                                      {"activeState", on}});
        FlowWorld w{{{"Main", SceneWith({{"First", first.dump()},
                                         {"Second", Handlers("hits", {{"B", "Go"}, {"C", "Again"}})}})}}};
        ASSERT_TRUE(w.Load());
        Flowchart* second = w.Get("Second");
        second->gameObject()->SetActive(c.startsActive);
        EXPECT_TRUE(Flowchart::BroadcastMessage("Go"));
        EXPECT_EQ(second->GetIntegerVariable("hits"), 0) << c.what;
        EXPECT_TRUE(Flowchart::BroadcastMessage("Again"));
        EXPECT_EQ(second->GetIntegerVariable("hits"), 1) << c.what;
    }
}

TEST(FlowEvents, DispatcherSubscribeAndUnsubscribeWhileDispatching) {
    EventDispatcher d;
    std::vector<std::string> heard;
    EventDispatcher::ListenerId second = 0, late = 0;
    d.AddListener<Thunder>([&](const Thunder& t) {
        heard.push_back("first " + std::to_string(t.strength));
        d.RemoveListener(second); // removed during dispatch: not called any more
        if (!late) late = d.AddListener<Thunder>([&](const Thunder&) { heard.push_back("late"); });
    });
    second = d.AddListener<Thunder>([&](const Thunder&) { heard.push_back("second"); });
    d.AddListener<int>([&](const int&) { heard.push_back("int"); });
    d.Raise(Thunder{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}))
        << "a listener added meanwhile waits for the next";
    heard.clear();
    d.Raise(Thunder{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "late"}));
    d.RemoveListener(late);
    EXPECT_EQ(d.ListenerCount(), 2u);
}

TEST(FlowEvents, TypedHandlersListenWhileTheirFlowchartIsEnabled) {
    std::string fc = R"({"variables": [{"type": "Integer", "key": "n", "value": 0}],
      "blocks": [{"name": "Storm", "eventHandler": {"type": "ThunderHeard", "minimum": 3},
                  "commands": [{"type": "SetVariable", "variable": "n", "setOperator": "Add", "value": 1}]}]})";
    FlowWorld w{{{"Main", SceneWith("Sky", fc)}}};
    w.te.Types().Register<ThunderHeard>("ThunderHeard");
    ASSERT_TRUE(w.Load());
    Flowchart* sky = w.Get("Sky");
    EventDispatcher& events = w.Runtime().Events();
    events.Raise(Thunder{2});
    events.Raise(Thunder{5});
    EXPECT_EQ(sky->GetIntegerVariable("n"), 1);
    sky->SetEnabled(false);
    events.Raise(Thunder{5});
    EXPECT_EQ(sky->GetIntegerVariable("n"), 1);
    EXPECT_EQ(events.ListenerCount(), 0u);
    sky->SetEnabled(true);
    events.Raise(Thunder{5});
    EXPECT_EQ(sky->GetIntegerVariable("n"), 2);
}
