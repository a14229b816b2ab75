// If / ElseIf / Else / End chains: which branch runs, what is evaluated, and the hook after the choice.
#include "FlowTestSupport.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
// A block that records the branch taken in "path": If count == 0, ElseIf count < 5, Else; then a nested
// If inside the else branch.
const char* CHAIN = R"({
  "variables": [
    {"type": "Integer", "key": "count", "value": 0},
    {"type": "Float", "key": "level", "value": 0.3},
    {"type": "String", "key": "path", "value": ""}
  ],
  "blocks": [
    {"name": "Chain", "commands": [
      {"type": "If", "variable": "count", "compareOperator": "Equals", "value": 0},
        {"type": "SetVariable", "variable": "path", "value": "zero"},
      {"type": "ElseIf", "variable": "count", "compareOperator": "LessThan", "value": 5},
        {"type": "SetVariable", "variable": "path", "value": "small"},
      {"type": "Else"},
        {"type": "SetVariable", "variable": "path", "value": "big"},
        {"type": "If", "variable": "level", "compareOperator": "GreaterThanOrEquals", "value": 0.3},
          {"type": "SetVariable", "variable": "path", "value": "big+high"},
        {"type": "End"},
      {"type": "End"},
      {"type": "SetVariable", "variable": "path", "setOperator": "Assign", "value": "{$path}."}
    ]},
    {"name": "Probe", "commands": [
      {"type": "TestCondition", "label": "a", "answer": false},
      {"type": "TestCondition", "label": "b", "answer": true, "elseIf": true},
        {"type": "SetVariable", "variable": "path", "value": "b"},
      {"type": "TestCondition", "label": "c", "answer": true, "elseIf": true},
        {"type": "SetVariable", "variable": "path", "value": "c"},
      {"type": "End"}
    ]}
  ]})";
} // namespace

TEST(FlowConditions, ChainTakesOneBranch) {
    FlowWorld w{{{"Main", SceneWith("Story", CHAIN)}}};
    ASSERT_TRUE(w.Load());
    Flowchart* fc = w.Get("Story");
    struct Case {
        int count;
        float level;
        const char* path;
    };
    for (Case c : {Case{0, 0.3f, "zero."}, Case{3, 0.3f, "small."}, Case{9, 0.1f + 0.2f, "big+high."},
                   Case{9, 0.29f, "big."}}) {
        fc->SetIntegerVariable("count", c.count);
        fc->SetFloatVariable("level", c.level);
        fc->ExecuteBlock("Chain");
        EXPECT_EQ(fc->GetStringVariable("path"), c.path) << "count " << c.count;
    }
}

TEST(FlowConditions, ElseIfIsEvaluatedOnlyAfterAFailureAndHookSeesTheResult) {
    FlowWorld w{{{"Main", SceneWith("Story", CHAIN)}}};
    ASSERT_TRUE(w.Load());
    Flowchart* fc = w.Get("Story");
    fc->ExecuteBlock("Probe");
    EXPECT_EQ(fc->GetStringVariable("path"), "b");
    EXPECT_EQ(TestCondition::asked, (std::vector<std::string>{"a", "b"})) << "c follows a taken branch";
    EXPECT_EQ(TestCondition::evaluated, (std::vector<std::string>{"a-", "b+"}));
}
