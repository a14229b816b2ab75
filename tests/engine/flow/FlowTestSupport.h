#pragma once
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Condition.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/Localizable.h"
#include "support/TestEngine.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// A command that waits for the test to continue it, through the continuation it hands out.
struct TestAsync : Command {
    static inline std::vector<Continuation> waiting;
    static inline int stops = 0;
    void OnEnter() override { waiting.push_back(MakeContinuation()); }
    void OnStopExecuting() override { ++stops; }
};

// A condition on a fixed answer that counts how often it was asked and told of the result.
struct TestCondition : Condition {
    bool answer = false;
    bool elseIf = false;
    std::string label;
    static inline std::vector<std::string> asked;
    static inline std::vector<std::string> evaluated;
    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("answer", answer);
        v("elseIf", elseIf);
        v("label", label);
    }
    bool IsElseIf() const override { return elseIf; }
    bool EvaluateCondition() override {
        asked.push_back(label);
        return answer;
    }
    void OnConditionEvaluated(bool result) override { evaluated.push_back(label + (result ? "+" : "-")); }
};

// A localisable line.
struct TestSay : Command, Localizable {
    std::string text;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("text", text);
    }
    std::string GetStringId() const override {
        return "SAY." + GetFlowchart()->localizationId + "." + std::to_string(ItemId());
    }
    std::string GetStandardText() const override { return text; }
    void SetStandardText(const std::string& t) override { text = t; }
};

inline void ResetTestCommands() {
    TestAsync::waiting.clear();
    TestAsync::stops = 0;
    TestCondition::asked.clear();
    TestCondition::evaluated.clear();
}

// A content pack written to a temp folder, so a test keeps its scene beside its assertions.
class FlowPack {
public:
    explicit FlowPack(const std::map<std::string, std::string>& scenes,
                      const std::map<std::string, std::string>& resources = {})
        : dir_("flow") {
        std::ofstream(dir_.path / "content.json") << R"({"format": 1, "firstScene": "Main"})";
        std::filesystem::create_directories(dir_.path / "Scenes");
        std::filesystem::create_directories(dir_.path / "Resources");
        for (auto& [name, text] : scenes)
            std::ofstream(dir_.path / "Scenes" / (name + ".json")) << text;
        for (auto& [path, text] : resources) {
            auto file = dir_.path / "Resources" / (path + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }
    const std::filesystem::path& Path() const { return dir_.path; }

private:
    TempDir dir_;
};

// The engine on a pack, with the test commands registered.
struct FlowWorld {
    FlowPack pack;
    TestEngine te;
    explicit FlowWorld(const std::map<std::string, std::string>& scenes,
                       const std::map<std::string, std::string>& resources = {})
        : pack(scenes, resources), te(pack.Path()) {
        ResetTestCommands();
        te.Types().Register<TestAsync>("TestAsync");
        te.Types().Register<TestCondition>("TestCondition");
        te.Types().Register<TestSay>("TestSay");
    }
    Scene* Load(const std::string& name = "Main", std::string* error = nullptr) {
        return te.Scenes().LoadScene(name, LoadSceneMode::Single, error);
    }
    Flowchart* Get(const std::string& object) {
        GameObject* go = te.Scenes().Find(object);
        return go ? go->GetComponent<Flowchart>() : nullptr;
    }
    FlowRuntime& Runtime() { return *FlowRuntime::TryGet(); }
};

// {"format": 1, "objects": [one object per (name, flowchart content)]}; the flowchart content gets its
// "type".
inline std::string SceneWith(const std::vector<std::pair<std::string, std::string>>& flowcharts,
                             const std::string& extraObjects = "") {
    nlohmann::json scene = {{"format", 1}, {"objects", nlohmann::json::array()}};
    for (auto& [name, content] : flowcharts) {
        nlohmann::json fc = nlohmann::json::parse(content);
        fc["type"] = "Flowchart";
        scene["objects"].push_back({{"name", name}, {"components", {fc}}});
    }
    if (!extraObjects.empty())
        for (auto& o : nlohmann::json::parse(extraObjects))
            scene["objects"].push_back(o);
    return scene.dump(2);
}

inline std::string SceneWith(const std::string& name, const std::string& flowchart,
                             const std::string& extraObjects = "") {
    return SceneWith(std::vector<std::pair<std::string, std::string>>{{name, flowchart}}, extraObjects);
}

} // namespace velmo::test
