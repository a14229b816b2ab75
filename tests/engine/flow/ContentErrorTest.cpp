// Bad flowchart content is refused when the scene is read, with the file, flowchart, block and item named.
#include "FlowTestSupport.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
// One block "Start" around the given commands, with an integer "n" and a constant "k".
std::string WithCommands(const std::string& commands) {
    return R"({"variables": [{"type": "Integer", "key": "n", "value": 0},
                             {"type": "Integer", "key": "k", "value": 1, "constant": true}],
               "blocks": [{"name": "Start", "itemId": 1, "commands": [)" +
           commands + "]}, {\"name\": \"Other\", \"itemId\": 2}]}";
}
} // namespace

TEST(FlowContent, ErrorsNameTheFileFlowchartBlockAndItem) {
    struct Case {
        std::string flowchart;
        std::vector<std::string> expected;
    };
    const std::string where = "file 'Scenes/Main.json': object 'Story': component 'Flowchart'";
    const Case cases[] = {
        {WithCommands(R"({"type": "Sya", "itemId": 5})"),
         {where + ": block 'Start': command 0 'Sya' (item 5): unknown command type 'Sya'"}},
        {WithCommands(R"({"type": "Flowchart"})"), {"type 'Flowchart' is not a command"}},
        {WithCommands(R"({"type": "Comment", "itemId": 7, "colour": "red"})"),
         {where + ": block 'Start': command 0 'Comment' (item 7): unknown field 'colour'"}},
        {WithCommands(R"({"type": "Wait", "itemId": 8, "duration": "long"})"),
         {"command 0 'Wait' (item 8): field 'duration': expected a number, got string"}},
        {WithCommands(R"({"type": "Comment"}, {"type": "Call", "itemId": 9, "targetBlock": "Missing"})"),
         {"block 'Start': command 1 'Call' (item 9): calls block 'Missing', which this flowchart does not "
          "have"}},
        {WithCommands(
             R"({"type": "OrrinDialogMenu", "itemId": 6, "text": "Go", "targetBlock": "NoSuchBlock"})"),
         {where + ": block 'Start': command 0 'OrrinDialogMenu' (item 6): field 'targetBlock': block "
                  "'NoSuchBlock' is not in this flowchart"}},
        {WithCommands(R"({"type": "OrrinDialogMenu", "text": "Go"})"),
         {"field 'targetBlock': an option needs a block to start"}},
        {WithCommands(R"({"type": "VelmoSavePoint", "savedVariable": "n"})"),
         {"field 'savedVariable': variable 'n' is Integer, expected Boolean"}},
        {WithCommands(R"({"type": "StopBlock", "blockName": "NoSuchBlock"})"),
         {"stops block 'NoSuchBlock', which this flowchart does not have"}},
        {WithCommands(R"({"type": "SetVariable", "variable": "score", "value": 1})"),
         {"field 'variable': no variable 'score' in this flowchart"}},
        {WithCommands(R"({"type": "Wait", "duration": {"variable": "n"}})"),
         {"field 'duration': variable 'n' is Integer, expected Float"}},
        {WithCommands(R"({"type": "SetVariable", "variable": "n", "value": "three"})"),
         {"'value' is String, but variable 'n' is Integer"}},
        {WithCommands(R"({"type": "SetVariable", "variable": "n", "value": 1.5})"), {"'value' is Float"}},
        {WithCommands(R"({"type": "SetVariable", "variable": "k", "value": 2})"),
         {"variable 'k' is constant"}},
        {WithCommands(
             R"({"type": "If", "variable": "n", "compareOperator": "Bigger", "value": 1}, {"type": "End"})"),
         {"unknown value 'Bigger'"}},
        {WithCommands(R"({"type": "If", "itemId": 4, "variable": "n", "value": 1})"),
         {"command 0 'If' (item 4): If without End"}},
        {WithCommands(R"({"type": "Else"})"), {"Else without an If before it"}},
        {WithCommands(R"({"type": "End"})"), {"End without an If before it"}},
        {WithCommands(R"({"type": "If", "variable": "n", "value": 1}, {"type": "Else"},
                         {"type": "ElseIf", "variable": "n", "value": 2}, {"type": "End"})"),
         {"ElseIf after Else"}},
        {WithCommands(R"({"type": "Comment", "itemId": 2})"), {"item id 2 is used twice"}},
        {R"({"blocks": [{"name": "A"}, {"name": "A"}]})", {where + ": block 'A': two blocks have this name"}},
        {R"({"blocks": [{"name": "A", "eventHandler": {"type": "Heard", "message": "x"}}]})",
         {where + ": block 'A': event handler: unknown event handler type 'Heard'"}},
        {R"({"blocks": [{"name": "A", "eventHandler": {"type": "MessageReceived", "mesage": "x"}}]})",
         {"event handler 'MessageReceived': unknown field 'mesage'"}},
        {R"({"blocks": [{"commands": []}]})", {"every block needs a \"name\""}},
        {R"({"variables": [{"type": "Integer", "key": "a"}, {"type": "Float", "key": "a"}]})",
         {"variable 'a': the key is used twice"}},
        {R"({"variables": [{"type": "Number", "key": "a"}]})",
         {"variable 'a': field 'type': unknown value 'Number'"}},
        {R"({"variables": [{"type": "Integer", "key": "a b"}]})", {"without blanks or braces"}},
        {R"({"variables": [{"type": "Integer", "key": "a", "value": 2.5}]})", {"expected an integer"}},
        {R"({"format": 2, "blocks": []})", {"unsupported flowchart format 2"}},
        {R"({"blocks": [{"name": "A", "commands": [{"type": "InvokeMethod", "targetObject": {"objectRef": "Story"},
                         "operation": "NoSuchOperation"}]}]})",
         {"unknown operation 'NoSuchOperation'"}},
        {R"({"blocks": [{"name": "A", "commands": [{"type": "SetActive", "targetGameObject": {"objectRef": "Ghost"}}]}]})",
         {"no object 'Ghost' to refer to"}},
    };
    for (auto& c : cases) {
        FlowWorld w{{{"Main", SceneWith("Story", c.flowchart)}}};
        std::string error;
        EXPECT_FALSE(w.Load("Main", &error)) << c.flowchart;
        for (auto& e : c.expected)
            EXPECT_NE(error.find(e), std::string::npos) << "got: " << error;
    }
}

TEST(FlowContent, ItemIdsAreAssignedAfterTheGivenOnes) {
    FlowWorld w{
        {{"Main",
          SceneWith("Story", WithCommands(R"({"type": "Comment", "itemId": 40}, {"type": "Comment"})"))}}};
    ASSERT_TRUE(w.Load());
    Flowchart* fc = w.Get("Story");
    auto& cmds = fc->FindBlock("Start")->Commands();
    EXPECT_EQ(cmds[0]->ItemId(), 40);
    EXPECT_EQ(cmds[1]->ItemId(), 41);
    EXPECT_EQ(cmds[1]->ParentBlock(), fc->FindBlock("Start"));
    EXPECT_EQ(cmds[1]->gameObject(), fc->gameObject());
    EXPECT_EQ(fc->FindBlock("Other")->ItemId(), 2);
}
