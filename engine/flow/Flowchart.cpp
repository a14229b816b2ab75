#include "engine/flow/Flowchart.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/FlowchartCompiler.h"
#include "engine/flow/Localizable.h"
#include "engine/flow/handlers/MessageReceived.h"

namespace velmo {

void Flowchart::VariablesContent::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    FlowchartCompiler::ReadVariables(*owner, j, s);
}

void Flowchart::BlocksContent::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (owner->format_ != FORMAT) s.Fail("unsupported flowchart format " + std::to_string(owner->format_));
    FlowchartCompiler::ReadBlocks(*owner, j, s);
}

Flowchart::Flowchart() = default;

Flowchart::~Flowchart() {
    // Blocks go first: their commands may still look at the variables while they are torn down.
    blocks_.clear();
}

const std::string& Flowchart::GetName() const {
    static const std::string none;
    return gameObject() ? gameObject()->name : none;
}

const std::string& Flowchart::GetLocalizationId() const {
    return localizationId.empty() ? GetName() : localizationId;
}

std::vector<std::string> Flowchart::GetBlockNames() const {
    std::vector<std::string> names;
    for (Block* b : blockList_)
        names.push_back(b->Name());
    return names;
}

Block* Flowchart::FindBlock(std::string_view name) const {
    auto it = blocksByName_.find(name);
    return it == blocksByName_.end() ? nullptr : it->second;
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    Block* b = FindBlock(name);
    if (!b) {
        Log::Error("Block '{}' does not exist in flowchart '{}'", name, GetName());
        return false;
    }
    return ExecuteBlock(b);
}

bool Flowchart::ExecuteBlock(Block* block, int commandIndex, std::function<void()> onComplete) {
    if (!block || block->GetFlowchart() != this) {
        Log::Error("Flowchart '{}' was asked to run a block it does not own", GetName());
        return false;
    }
    return block->Execute(commandIndex, std::move(onComplete));
}

void Flowchart::StopBlock(std::string_view name) {
    if (Block* b = FindBlock(name)) b->Stop();
}

void Flowchart::StopAllBlocks() {
    for (Block* b : blockList_)
        b->Stop();
}

std::vector<Block*> Flowchart::GetExecutingBlocks() const {
    std::vector<Block*> out;
    for (Block* b : blockList_)
        if (b->IsExecuting()) out.push_back(b);
    return out;
}

bool Flowchart::HasExecutingBlocks() const {
    for (Block* b : blockList_)
        if (b->IsExecuting()) return true;
    return false;
}

int Flowchart::GetExecutionCount(std::string_view blockName) const {
    Block* b = FindBlock(blockName);
    return b ? b->ExecutionCount() : 0;
}

void Flowchart::Reset(bool resetCommands, bool resetVariables) {
    if (resetCommands) {
        StopAllBlocks();
        for (Block* b : blockList_) {
            b->ResetCount();
            for (auto& c : b->Commands())
                c->OnReset();
        }
    }
    if (resetVariables)
        for (Variable* v : variableList_)
            v->ResetValue();
}

Variable* Flowchart::GetVariable(std::string_view key) const {
    auto it = variablesByKey_.find(key);
    return it == variablesByKey_.end() ? nullptr : it->second;
}

Variable* Flowchart::AddVariable(VariableType type, const std::string& key, VariableScope scope) {
    if (key.empty() || GetVariable(key)) return nullptr;
    auto owned = std::make_unique<Variable>(type, key);
    Variable* v = owned.get();
    v->scope = scope;
    variables_.push_back(std::move(owned));
    variableList_.push_back(v);
    variablesByKey_.emplace(key, v);
    return v;
}

Variable* Flowchart::TypedVariable(std::string_view key, VariableType type, const char* use) const {
    Variable* v = GetVariable(key);
    if (!v || v->Type() != type) {
        Log::Warning("Flowchart '{}' has no {} variable '{}' to {}", GetName(), EnumName(type), key, use);
        return nullptr;
    }
    return v;
}

bool Flowchart::GetBooleanVariable(std::string_view key) const {
    Variable* v = TypedVariable(key, VariableType::Boolean, "read");
    return v && v->GetBool();
}
int32_t Flowchart::GetIntegerVariable(std::string_view key) const {
    Variable* v = TypedVariable(key, VariableType::Integer, "read");
    return v ? v->GetInt() : 0;
}
float Flowchart::GetFloatVariable(std::string_view key) const {
    Variable* v = TypedVariable(key, VariableType::Float, "read");
    return v ? v->GetFloat() : 0.0f;
}
std::string Flowchart::GetStringVariable(std::string_view key) const {
    Variable* v = TypedVariable(key, VariableType::String, "read");
    return v ? v->GetString() : std::string();
}
bool Flowchart::SetBooleanVariable(std::string_view key, bool value) {
    Variable* v = TypedVariable(key, VariableType::Boolean, "set");
    return v && v->SetValue(value);
}
bool Flowchart::SetIntegerVariable(std::string_view key, int32_t value) {
    Variable* v = TypedVariable(key, VariableType::Integer, "set");
    return v && v->SetValue(value);
}
bool Flowchart::SetFloatVariable(std::string_view key, float value) {
    Variable* v = TypedVariable(key, VariableType::Float, "set");
    return v && v->SetValue(value);
}
bool Flowchart::SetStringVariable(std::string_view key, const std::string& value) {
    Variable* v = TypedVariable(key, VariableType::String, "set");
    return v && v->SetValue(value);
}

std::string Flowchart::SubstituteVariables(std::string_view text) const {
    size_t open = text.find("{$");
    if (open == std::string_view::npos) return std::string(text);
    Flowchart* global = nullptr;
    if (FlowRuntime* rt = FlowRuntime::TryGet(); rt && rt->globalFlowchart) global = rt->globalFlowchart();
    std::string out;
    out.reserve(text.size() + 16);
    size_t pos = 0;
    while (open != std::string_view::npos) {
        size_t close = text.find('}', open + 2);
        if (close == std::string_view::npos) break;
        std::string_view key = text.substr(open + 2, close - open - 2);
        const Variable* v = GetVariable(key);
        if (!v && global && global != this) {
            v = global->GetVariable(key);
            if (v && v->scope != VariableScope::Public) v = nullptr;
        }
        out.append(text.substr(pos, open - pos));
        if (v)
            out += v->ToText();
        else
            out.append(text.substr(open, close + 1 - open));
        pos = close + 1;
        open = text.find("{$", pos);
    }
    out.append(text.substr(pos));
    return out;
}

Localizable* Flowchart::FindLocalizable(std::string_view stringId) const {
    for (Localizable* l : localizables_)
        if (l->GetStringId() == stringId) return l;
    return nullptr;
}

void Flowchart::RestoreStandardTexts() {
    if (!standardTextsKept_) {
        standardTextsKept_ = true;
        for (Localizable* l : localizables_)
            standardTexts_[l->GetStringId()] = l->GetStandardText();
        return;
    }
    for (Localizable* l : localizables_)
        if (auto it = standardTexts_.find(l->GetStringId()); it != standardTexts_.end())
            l->SetStandardText(it->second);
}

bool Flowchart::SetLocalizedText(std::string_view stringId, const std::string& text) {
    if (!standardTextsKept_) RestoreStandardTexts(); // remembers the authored texts before the first change
    Localizable* l = FindLocalizable(stringId);
    if (!l) return false;
    l->SetStandardText(text);
    return true;
}

bool Flowchart::BroadcastMessage(std::string_view message) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    return rt && rt->BroadcastMessage(message);
}

void Flowchart::Awake() {
    for (Variable* v : referenceVariables_)
        v->ResetValue();
    if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->flowchartCreated.Emit(*this);
}

void Flowchart::OnEnable() {
    if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->AddLive(this);
    for (EventHandler* h : handlerList_)
        h->OnFlowchartEnabled();
}

void Flowchart::Start() {
    for (EventHandler* h : handlerList_)
        h->OnFlowchartStart();
}

void Flowchart::OnDisable() {
    // A block of an inactive flowchart could never finish its waits, so it ends here and its late
    // callbacks die with the run token.
    StopAllBlocks();
    for (EventHandler* h : handlerList_)
        h->OnFlowchartDisabled();
    if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->RemoveLive(this);
}

} // namespace velmo
