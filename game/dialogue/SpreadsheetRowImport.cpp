#include "game/dialogue/SpreadsheetRowImport.h"

#include "engine/core/StringUtil.h"
#include "engine/i18n/CsvReader.h"
#include "game/dialogue/SpreadSheetMirelCommand.h"
#include "game/dialogue/commands/ExpressionCommand.h"
#include "game/dialogue/commands/OrrinSay.h"

#include <exception>
#include <set>

namespace velmo {

namespace {

using Json = nlohmann::json;
constexpr std::string_view BLANKS = " \t\r\n";

// A line break inside a cell, as a sheet saved on Windows writes it (CR LF), is one break in the game's text.
std::string OneBreak(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i)
        if (!(cell[i] == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n')) out += cell[i];
    return out;
}

bool IsOneOf(const std::string& key, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (key == n) return true;
    return false;
}

// The speaker's object as the flowchart refers to it, or null when it stays unnamed.
Json SpeakerRef(const std::string& name, int row, const SpreadsheetRowImport::Options& o,
                SpreadsheetRowImport::Result& r) {
    if (name.empty()) return nullptr;
    if (!o.sceneObjects) return Json{{"objectRef", name}};
    auto it = o.sceneObjects->find(name);
    if (it != o.sceneObjects->end()) return Json{{"objectRef", it->second}};
    r.warnings.push_back({row, "ERROR: Can't find " + name + " in the scene; the line keeps the name only"});
    return nullptr;
}

template <class E> void PutState(Json& j, const char* field, E state) {
    if (state != E::sameAsPrevious) j[field] = EnumName(state);
}

Json SayJson(const OrrinSay& s, int row, const SpreadsheetRowImport::Options& o,
             SpreadsheetRowImport::Result& r) {
    Json j = {{"type", "OrrinSay"},
              {"orrinCharacter", EnumName(s.orrinCharacter)},
              {"storyText", s.storyText},
              {"setCharDirection", s.setCharDirection},
              {"facingLeft", s.facingLeft},
              {"camPosition", s.camPosition},
              {"showAlways", s.showAlways},
              {"waitForClick", s.waitForClick},
              {"fadeWhenDone", s.fadeWhenDone},
              {"customPosition", Json::array({s.customPosition.x, s.customPosition.y})}};
    using C = OrrinSay::CharSay;
    switch (s.orrinCharacter) {
    case C::Zuzu:
        PutState(j, "zuzuState", s.zuzuState);
        break;
    case C::Zizo:
        PutState(j, "zizoState", s.zizoState);
        break;
    case C::Verevuv:
        PutState(j, "verevuvState", s.verevuvState);
        break;
    case C::Zuva:
        PutState(j, "zuvaState", s.zuvaState);
        break;
    case C::Marin:
        PutState(j, "marinState", s.marinState);
        break;
    case C::Lulu:
        PutState(j, "luluState", s.luluState);
        break;
    case C::Npc:
        j["charPosTemp"] = s.charPosTemp;
        if (!s.animationName.empty()) j["animationName"] = s.animationName;
        if (Json ref = SpeakerRef(s.charPosTemp, row, o, r); !ref.is_null())
            j["charPos"] = ref;
        else if (s.charPosTemp.empty() && !s.camPosition)
            r.warnings.push_back(
                {row, "the line names no speaker; its balloon stays where the last one was"});
        break;
    }
    if (s.storyText.empty()) r.warnings.push_back({row, "the say line has no text (column 1)"});
    return j;
}

Json ExpressionJson(const ExpressionCommand& e, const std::string& who, const std::string& symbol, int row,
                    const SpreadsheetRowImport::Options& o, SpreadsheetRowImport::Result& r) {
    Json j = {{"type", "ExpressionCommand"},
              {"orrinCharacter", EnumName(e.orrinCharacter)},
              {"expressionBalloon", EnumName(e.expressionBalloon)},
              {"camPosition", e.camPosition}};
    if (e.orrinCharacter == OrrinSay::CharSay::Npc)
        if (Json ref = SpeakerRef(who, row, o, r); !ref.is_null()) j["charPos"] = ref;
    if (ExpressionCommand::FromSymbol(symbol, ExpressionBalloonBox::Expression::empty) ==
        ExpressionBalloonBox::Expression::empty)
        r.warnings.push_back({row, "'" + symbol +
                                       "' is no emote symbol (!! ? ??? ?! (love) ... !); it shows " +
                                       EnumName(e.expressionBalloon)});
    return j;
}

} // namespace

std::string SpreadsheetRowImport::Describe(const Problem& p) {
    return p.row > 0 ? "row " + std::to_string(p.row) + ": " + p.message : p.message;
}

std::map<std::string, std::string> SpreadsheetRowImport::SceneObjects(const Json& scene) {
    std::map<std::string, std::string> found;
    // An explicit stack: a scene file is untrusted too, and its nesting was bounded when it was read.
    std::vector<std::pair<const Json*, std::string>> todo;
    if (scene.is_object())
        if (auto it = scene.find("objects"); it != scene.end() && it->is_array())
            for (const Json& o : *it)
                todo.push_back({&o, ""});
    while (!todo.empty()) {
        auto [o, parent] = todo.back();
        todo.pop_back();
        if (!o->is_object()) continue;
        auto name = o->find("name");
        if (name == o->end() || !name->is_string()) continue;
        const std::string path =
            parent.empty() ? name->get<std::string>() : parent + "/" + name->get<std::string>();
        found.emplace(name->get<std::string>(), path);
        if (auto ch = o->find("children"); ch != o->end() && ch->is_array())
            for (const Json& c : *ch)
                todo.push_back({&c, path});
    }
    return found;
}

SpreadsheetRowImport::Result SpreadsheetRowImport::Import(std::string_view text, const Options& options) {
    Result r;
    if (text.size() > MAX_INPUT_BYTES) {
        r.errors.push_back({0, "the file is larger than " + std::to_string(MAX_INPUT_BYTES) + " bytes"});
        return r;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CsvReader::Table table;
    std::string error;
    if (!CsvReader::Parse(text, table, error)) {
        r.errors.push_back({0, "not spreadsheet text: " + error});
        return r;
    }

    Json blocks = Json::array();
    std::set<std::string> names;
    int itemId = 1;
    auto openBlock = [&](const std::string& name) {
        blocks.push_back({{"name", name}, {"itemId", itemId++}, {"commands", Json::array()}});
        names.insert(name);
        ++r.blocks;
    };
    auto add = [&](Json command) {
        // Rows before the first Block row go into a block of their own.
        if (blocks.empty()) openBlock("Start");
        command["itemId"] = itemId++;
        blocks.back()["commands"].push_back(std::move(command));
        ++r.commands;
    };

    for (size_t i = 0; i < table.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const auto& cells = table[i];
        bool blank = true;
        for (const auto& c : cells)
            blank = blank && StringUtil::Trim(c, BLANKS).empty();
        if (blank) continue;
        SpreadSheetMirelCommand line;
        line.key = std::string(StringUtil::Trim(cells[0], BLANKS));
        const std::string key = StringUtil::Lower(line.key);
        if (i == 0 && key == "key") continue; // a header row naming the columns
        if (!key.empty() && key[0] == '#') continue;
        // An empty cell counts as no column, so it takes the column's default.
        for (size_t c = 1; c < cells.size(); ++c)
            if (!StringUtil::Trim(cells[c], BLANKS).empty())
                line.args[static_cast<int>(c) - 1] = OneBreak(cells[c]);
        try {
            if (key == "block") {
                const std::string name(StringUtil::Trim(line.GetArg(0), BLANKS));
                if (name.empty())
                    r.errors.push_back({row, "a Block row needs the block's name in column 0"});
                else if (names.count(name))
                    r.errors.push_back({row, "the block '" + name + "' is already there"});
                else
                    openBlock(name);
            } else if (IsOneOf(key, {"say", "orrinsay"})) {
                OrrinSay say;
                say.ConvertFrom(line);
                add(SayJson(say, row, options, r));
            } else if (IsOneOf(key, {"expression", "expressioncommand", "emote"})) {
                ExpressionCommand emote;
                emote.ConvertFrom(line);
                add(ExpressionJson(emote, line.GetArg(0), line.GetArg(1), row, options, r));
            } else if (key == "comment") {
                add({{"type", "Comment"}, {"commentText", line.GetArg(1)}});
            } else if (IsOneOf(key,
                               {"sayfollower", "orrinsayfollower", "saynavigator", "orrinsaynavigator"})) {
                r.errors.push_back({row, "'" + line.key +
                                             "' lines cannot be made from a row (a follower's or navigator's "
                                             "say line is written in the flowchart itself)"});
            } else {
                r.errors.push_back({row, "unknown command key '" + line.key +
                                             "' (rows are Block, Say, Expression or Comment)"});
            }
        } catch (const std::exception& e) {
            r.errors.push_back({row, e.what()});
        }
    }
    if (r.errors.empty() && r.commands == 0) r.errors.push_back({0, "no command rows to import"});
    r.flowchart = {{"type", "Flowchart"}, {"format", 1}, {"blocks", std::move(blocks)}};
    if (!options.localizationId.empty()) r.flowchart["localizationId"] = options.localizationId;
    return r;
}

} // namespace velmo
