#pragma once
#include "engine/core/Component.h"
#include "engine/flow/Block.h"
#include "engine/flow/Variable.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class EventHandler;
class Localizable;
class MessageReceived;
struct FieldSite;

// A story script placed in a scene: variables and named blocks of commands. Its object's name is its
// save key. Content:
//   {"type": "Flowchart", "format": 1, "localizationId": "Npc", "description": "...",
//    "variables": [{"type": "Integer", "key": "count", "value": 0, "scope": "Public", "constant": false}],
//    "blocks": [{"name": "Start", "itemId": 1, "eventHandler": {"type": "GameStarted"},
//                "commands": [{"type": "SetVariable", "itemId": 2, ...}, ...]}]}
// Everything is checked and compiled when the scene (or template) is read; the run never re-parses.
class Flowchart : public Component {
public:
    static constexpr int FORMAT = 1;

    Flowchart();
    ~Flowchart() override;

    std::string localizationId;
    std::string description;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("format", format_);
        v("localizationId", localizationId);
        v("description", description);
        v("variables", variablesContent_);
        v("blocks", blocksContent_);
    }

    // The object's name: the key of this flowchart's variables in a save.
    const std::string& GetName() const;
    // The id its texts are filed under (string ids of say lines and options): localizationId, or the
    // object's name when none is set.
    const std::string& GetLocalizationId() const;

    // Blocks.
    const std::vector<Block*>& Blocks() const { return blockList_; }
    std::vector<std::string> GetBlockNames() const;
    Block* FindBlock(std::string_view name) const;
    bool HasBlock(std::string_view name) const { return FindBlock(name) != nullptr; }
    // Runs the named block from its start. A block that is already running is left alone (false); a
    // name the flowchart lacks logs an error (false).
    bool ExecuteBlock(std::string_view name);
    bool ExecuteBlock(Block* block, int commandIndex = 0, std::function<void()> onComplete = {});
    void StopBlock(std::string_view name);
    void StopAllBlocks();
    std::vector<Block*> GetExecutingBlocks() const;
    bool HasExecutingBlocks() const;
    int GetExecutionCount(std::string_view blockName) const;
    // resetCommands: stops every block, clears execution counts and lets commands forget their state;
    // resetVariables: every variable back to its start value. Derived flowcharts add their own state.
    virtual void Reset(bool resetCommands, bool resetVariables);

    // Variables, in their declared order (variables added at run time come last).
    const std::vector<Variable*>& Variables() const { return variableList_; }
    Variable* GetVariable(std::string_view key) const;
    bool HasVariable(std::string_view key) const { return GetVariable(key) != nullptr; }
    // A new variable at run time (the global flowchart builds its variables this way); null when the
    // key is taken or empty.
    Variable* AddVariable(VariableType type, const std::string& key,
                          VariableScope scope = VariableScope::Public);
    bool GetBooleanVariable(std::string_view key) const;
    int32_t GetIntegerVariable(std::string_view key) const;
    float GetFloatVariable(std::string_view key) const;
    std::string GetStringVariable(std::string_view key) const;
    // False (with a warning) when there is no variable of that key and kind.
    bool SetBooleanVariable(std::string_view key, bool value);
    bool SetIntegerVariable(std::string_view key, int32_t value);
    bool SetFloatVariable(std::string_view key, float value);
    bool SetStringVariable(std::string_view key, const std::string& value);

    // Replaces each {$key} by the text of the variable: this flowchart's own first, then the public
    // variables of the global flowchart (FlowRuntime::globalFlowchart). Unknown keys stay as written.
    std::string SubstituteVariables(std::string_view text) const;

    // Event handlers of the blocks, in block order.
    const std::vector<EventHandler*>& EventHandlers() const { return handlerList_; }
    const std::vector<MessageReceived*>& MessageHandlers() const { return messageHandlers_; }
    template <class H> void GetEventHandlers(std::vector<H*>& out) const {
        for (EventHandler* h : handlerList_)
            if (auto* t = dynamic_cast<H*>(h)) out.push_back(t);
    }
    template <class C> void GetCommands(std::vector<C*>& out) const {
        for (Block* b : blockList_)
            for (auto& c : b->Commands())
                if (auto* t = dynamic_cast<C*>(c.get())) out.push_back(t);
    }

    // Localisation: the translatable texts of the commands, by string id.
    const std::vector<Localizable*>& GetLocalizableTexts() const { return localizables_; }
    Localizable* FindLocalizable(std::string_view stringId) const;
    bool SetLocalizedText(std::string_view stringId, const std::string& text);
    // Puts every localisable text back to what the content authored (remembered on first use).
    void RestoreStandardTexts();

    // Sends the message to every message handler of every active flowchart; true when one took it.
    static bool BroadcastMessage(std::string_view message);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class FlowchartCompiler;
    friend class FlowRuntime;

    struct VariablesContent {
        Flowchart* owner;
        void ReadContent(const nlohmann::json& j, const FieldSite& s);
    };
    struct BlocksContent {
        Flowchart* owner;
        void ReadContent(const nlohmann::json& j, const FieldSite& s);
    };

    Variable* TypedVariable(std::string_view key, VariableType type, const char* use) const;

    int format_ = FORMAT;
    VariablesContent variablesContent_{this};
    BlocksContent blocksContent_{this};

    std::vector<std::unique_ptr<Variable>> variables_;
    std::vector<Variable*> variableList_;
    std::map<std::string, Variable*, std::less<>> variablesByKey_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Block*> blockList_;
    std::map<std::string, Block*, std::less<>> blocksByName_;
    std::vector<EventHandler*> handlerList_;
    std::vector<MessageReceived*> messageHandlers_;
    std::vector<Localizable*> localizables_;
    std::map<std::string, std::string, std::less<>> standardTexts_;
    bool standardTextsKept_ = false;
    // Object references in start values are resolved after the scene is built, so they are copied into
    // the current values when the flowchart wakes.
    std::vector<Variable*> referenceVariables_;
    int32_t liveIndex_ = -1;
};

} // namespace velmo
