#include "engine/flow/FlowchartCompiler.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/TypeRegistry.h"
#include "engine/flow/Condition.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/Localizable.h"
#include "engine/flow/handlers/MessageReceived.h"

#include <algorithm>
#include <set>

namespace velmo {

namespace {

// The site of a field of the Flowchart component, without the trailing ": field 'blocks'".
std::string ComponentWhere(const FieldSite& s, const char* field) {
    std::string suffix = std::string(": field '") + field + "'";
    std::string w = s.where;
    if (w.size() >= suffix.size() && w.compare(w.size() - suffix.size(), suffix.size(), suffix) == 0)
        w.resize(w.size() - suffix.size());
    return w;
}

struct FlowchartScope {
    LoadContext& ctx;
    Flowchart* previous;
    FlowchartScope(LoadContext& c, Flowchart* fc) : ctx(c), previous(c.flowchart) { ctx.flowchart = fc; }
    ~FlowchartScope() { ctx.flowchart = previous; }
};

bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '{' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    return true;
}

std::optional<int> ReadItemId(const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_object() || !j.contains("itemId")) return std::nullopt;
    int id = 0;
    fieldio::Read(j["itemId"], id, FieldSite{ctx, where + ": field 'itemId'"});
    if (id < 0) throw ContentError(where + ": field 'itemId' must not be negative");
    return id;
}

std::string TypeOf(const nlohmann::json& j, const std::string& where, const char* what) {
    if (!j.is_object()) throw ContentError(where + ": " + what + " must be a JSON object");
    auto it = j.find("type");
    if (it == j.end() || !it->is_string())
        throw ContentError(where + ": every " + what + " needs a \"type\"");
    return it->get<std::string>();
}

struct CommandSite {
    const nlohmann::json* json;
    std::string where;
};

} // namespace

void FlowchartCompiler::ReadVariables(Flowchart& fc, const nlohmann::json& j, const FieldSite& s) {
    if (!j.is_array()) s.Fail("expected a list of variables");
    const std::string base = ComponentWhere(s, "variables");
    for (size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& vj = j[i];
        std::string where = base + ": variable " + std::to_string(i);
        if (!vj.is_object()) throw ContentError(where + ": expected an object");
        if (vj.contains("key") && vj["key"].is_string())
            where = base + ": variable '" + vj["key"].get<std::string>() + "'";
        if (!vj.contains("type")) throw ContentError(where + ": needs a \"type\"");
        FieldReader r(vj, s.ctx, where);
        VariableType type = VariableType::Boolean;
        std::string key;
        VariableScope scope = VariableScope::Private;
        bool constant = false;
        r("type", type);
        r("key", key);
        r("scope", scope);
        r("constant", constant);
        r.Allow("value");
        r.Finish();
        if (!ValidKey(key)) throw ContentError(where + ": needs a \"key\" without blanks or braces");
        if (fc.GetVariable(key)) throw ContentError(where + ": the key is used twice");

        auto owned = std::make_unique<Variable>(type, key);
        Variable* v = owned.get();
        v->scope = scope;
        v->isConstant = constant;
        if (auto it = vj.find("value"); it != vj.end()) {
            FieldSite vs{s.ctx, where + ": field 'value'"};
            switch (type) {
            case VariableType::Boolean: {
                bool b = false;
                fieldio::Read(*it, b, vs);
                v->start_ = b;
                break;
            }
            case VariableType::Integer: {
                int32_t n = 0;
                fieldio::Read(*it, n, vs);
                v->start_ = n;
                break;
            }
            case VariableType::Float: {
                float f = 0;
                fieldio::Read(*it, f, vs);
                v->start_ = f;
                break;
            }
            case VariableType::String: {
                std::string t;
                fieldio::Read(*it, t, vs);
                v->start_ = std::move(t);
                break;
            }
            case VariableType::GameObject:
                // Filled in place once the scene is built; start_ must not be reassigned after this.
                fieldio::Read(*it, std::get<Ref<GameObject>>(v->start_), vs);
                fc.referenceVariables_.push_back(v);
                break;
            case VariableType::Asset: {
                std::shared_ptr<Asset> a;
                fieldio::Read(*it, a, vs);
                v->start_ = std::move(a);
                break;
            }
            }
        }
        v->ResetValue();
        fc.variableList_.push_back(v);
        fc.variablesByKey_.emplace(key, v);
        fc.variables_.push_back(std::move(owned));
    }
}

void FlowchartCompiler::ReadBlocks(Flowchart& fc, const nlohmann::json& j, const FieldSite& s) {
    if (!j.is_array()) s.Fail("expected a list of blocks");
    Engine* engine = Engine::TryGet();
    if (!engine) s.Fail("flowcharts can only be read by a running engine");
    const TypeRegistry& types = engine->Types();
    LoadContext& ctx = s.ctx;
    FlowchartScope scope(ctx, &fc);
    const std::string base = ComponentWhere(s, "blocks");

    // Pass 1: block names and every item id given, so commands can name any block and ids stay unique.
    std::set<int> usedIds;
    auto claim = [&](std::optional<int> id, const std::string& where) {
        if (id && !usedIds.insert(*id).second)
            throw ContentError(where + ": item id " + std::to_string(*id) + " is used twice");
    };
    std::vector<std::string> blockWhere(j.size());
    std::vector<std::optional<int>> blockIds(j.size());
    for (size_t b = 0; b < j.size(); ++b) {
        const nlohmann::json& bj = j[b];
        std::string where = base + ": block " + std::to_string(b);
        if (!bj.is_object()) throw ContentError(where + ": expected an object");
        auto n = bj.find("name");
        if (n == bj.end() || !n->is_string() || n->get<std::string>().empty())
            throw ContentError(where + ": every block needs a \"name\"");
        std::string name = n->get<std::string>();
        where = base + ": block '" + name + "'";
        if (fc.blocksByName_.count(name)) throw ContentError(where + ": two blocks have this name");
        blockIds[b] = ReadItemId(bj, ctx, where);
        claim(blockIds[b], where);
        blockWhere[b] = where;
        fc.blocksByName_.emplace(name, nullptr);
        if (auto cs = bj.find("commands"); cs != bj.end()) {
            if (!cs->is_array()) throw ContentError(where + ": field 'commands' must be a list");
            for (size_t c = 0; c < cs->size(); ++c)
                claim(ReadItemId((*cs)[c], ctx, where + ": command " + std::to_string(c)),
                      where + ": command " + std::to_string(c));
        }
    }
    int nextId = usedIds.empty() ? 0 : *usedIds.rbegin() + 1;
    auto assign = [&](std::optional<int> id) { return id ? *id : nextId++; };

    fc.blocksByName_.clear();
    for (size_t b = 0; b < j.size(); ++b) {
        auto block = std::make_unique<Block>(fc, j[b]["name"].get<std::string>(), assign(blockIds[b]));
        fc.blockList_.push_back(block.get());
        fc.blocksByName_.emplace(block->Name(), block.get());
        fc.blocks_.push_back(std::move(block));
    }

    // Pass 2: the typed commands and handlers, their fields read by their own declarations.
    std::vector<std::vector<CommandSite>> sites(j.size());
    std::vector<std::string> handlerWhere(j.size());
    for (size_t b = 0; b < j.size(); ++b) {
        const nlohmann::json& bj = j[b];
        Block& block = *fc.blockList_[b];
        FieldReader br(bj, ctx, blockWhere[b]);
        std::string ignoredName;
        int ignoredId = 0;
        br("name", ignoredName);
        br("itemId", ignoredId);
        br("description", block.description);
        br.Allow("eventHandler");
        br.Allow("commands");
        br.Finish();

        if (auto cs = bj.find("commands"); cs != bj.end()) {
            for (size_t c = 0; c < cs->size(); ++c) {
                const nlohmann::json& cj = (*cs)[c];
                std::string pre = blockWhere[b] + ": command " + std::to_string(c);
                std::string type = TypeOf(cj, pre, "command");
                const int itemId = assign(ReadItemId(cj, ctx, pre));
                const std::string where = pre + " '" + type + "' (item " + std::to_string(itemId) + ")";
                const TypeInfo* info = nullptr;
                auto cmd = types.Create<Command>(type, &info);
                if (!cmd) {
                    if (types.Find(type))
                        throw ContentError(where + ": type '" + type + "' is not a command");
                    throw ContentError(where + ": unknown command type '" + type + "'");
                }
                cmd->typeInfo_ = info;
                cmd->block_ = &block;
                cmd->flowchart_ = &fc;
                cmd->index_ = static_cast<int>(c);
                cmd->itemId_ = itemId;
                FieldReader cr(cj, ctx, where);
                cr.Allow("type");
                cr.Allow("itemId");
                info->read(*cmd, cr);
                cr.Finish();
                sites[b].push_back({&cj, where});
                block.commands_.push_back(std::move(cmd));
            }
        }
        if (auto hj = bj.find("eventHandler"); hj != bj.end() && !hj->is_null()) {
            std::string pre = blockWhere[b] + ": event handler";
            std::string type = TypeOf(*hj, pre, "event handler");
            const TypeInfo* info = nullptr;
            auto handler = types.Create<EventHandler>(type, &info);
            if (!handler) {
                if (types.Find(type))
                    throw ContentError(pre + ": type '" + type + "' is not an event handler");
                throw ContentError(pre + ": unknown event handler type '" + type + "'");
            }
            handler->typeInfo_ = info;
            handler->block_ = &block;
            handler->flowchart_ = &fc;
            handlerWhere[b] = pre + " '" + type + "'";
            FieldReader hr(*hj, ctx, handlerWhere[b]);
            hr.Allow("type");
            info->read(*handler, hr);
            hr.Finish();
            block.handler_ = std::move(handler);
        }
    }

    // Pass 3: branch structure, then each command's own checks.
    for (size_t b = 0; b < j.size(); ++b) {
        Block& block = *fc.blockList_[b];
        struct Open {
            int last;
            bool seenElse;
            std::vector<int> members;
        };
        std::vector<Open> open;
        auto& cmds = block.commands_;
        for (int k = 0; k < static_cast<int>(cmds.size()); ++k) {
            const std::string& where = sites[b][k].where;
            switch (cmds[k]->Role()) {
            case CommandRole::Plain:
                break;
            case CommandRole::If:
                open.push_back({k, false, {k}});
                break;
            case CommandRole::ElseIf:
            case CommandRole::Else: {
                bool isElse = cmds[k]->Role() == CommandRole::Else;
                if (open.empty())
                    throw ContentError(where + ": " + (isElse ? "Else" : "ElseIf") +
                                       " without an If before it");
                Open& top = open.back();
                if (top.seenElse)
                    throw ContentError(where + ": " + (isElse ? "a second Else" : "ElseIf after Else") +
                                       " in the same If");
                cmds[top.last]->jumpNext_ = k;
                top.last = k;
                top.members.push_back(k);
                top.seenElse = isElse;
                break;
            }
            case CommandRole::End: {
                if (open.empty()) throw ContentError(where + ": End without an If before it");
                Open& top = open.back();
                cmds[top.last]->jumpNext_ = k;
                for (int m : top.members)
                    cmds[m]->jumpEnd_ = k;
                cmds[k]->jumpEnd_ = k;
                open.pop_back();
                break;
            }
            }
        }
        if (!open.empty())
            throw ContentError(sites[b][open.back().members.front()].where + ": If without End");
    }
    for (size_t b = 0; b < j.size(); ++b) {
        Block& block = *fc.blockList_[b];
        for (size_t k = 0; k < block.commands_.size(); ++k) {
            CommandLoadContext lc{fc, block, *sites[b][k].json, sites[b][k].where};
            block.commands_[k]->OnLoaded(lc);
            if (auto* l = dynamic_cast<Localizable*>(block.commands_[k].get())) fc.localizables_.push_back(l);
        }
        if (EventHandler* h = block.handler_.get()) {
            CommandLoadContext lc{fc, block, j[b]["eventHandler"], handlerWhere[b]};
            h->OnLoaded(lc);
            fc.handlerList_.push_back(h);
            if (auto* m = dynamic_cast<MessageReceived*>(h)) fc.messageHandlers_.push_back(m);
        }
    }
}

} // namespace velmo
