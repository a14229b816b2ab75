#include "game/core/VelmoSaveDataFormat.h"

#include "engine/formats/nrbf/NrbfLists.h"
#include "engine/formats/nrbf/NrbfReader.h"
#include "engine/formats/nrbf/NrbfValue.h"
#include "engine/formats/nrbf/NrbfWriter.h"

#include <cmath>

namespace velmo {

using namespace nrbf;

namespace {

const char* STRING_VAR = "StringVar";

bool PlainName(const std::string& s) {
    if (s.empty() || s.size() > 256) return false;
    for (char c : s)
        if (c == '/' || c == '\\' || c == '\0' || c == '.') return false;
    return true;
}

struct Decoder {
    const NrbfValue& root;
    std::string error;
    std::vector<std::string>* warnings;

    void Warn(const std::string& w) {
        if (warnings) warnings->push_back(w);
    }
    const NrbfMember* Member(const char* name) { return root.FindMember(name); }

    void OptString(const char* name, std::optional<std::string>& out) {
        const NrbfMember* m = Member(name);
        if (!m || !error.empty()) return;
        if (!m->value)
            out.reset();
        else if (m->value->kind != NrbfKind::String)
            error = std::string("member '") + name + "' is not a string";
        else
            out = m->value->text;
    }
    void String(const char* name, std::string& out) {
        std::optional<std::string> v;
        OptString(name, v);
        if (error.empty() && Member(name)) out = v.value_or("");
    }
    template <class T, class Get> bool Prim(const char* name, T& out, Get get) {
        const NrbfMember* m = Member(name);
        if (!m || !error.empty()) return false;
        std::optional<T> v;
        if (m->value && m->value->kind == NrbfKind::Primitive) v = (m->value->primitive.*get)();
        if (!v) {
            error = std::string("member '") + name + "' has the wrong type";
            return false;
        }
        out = *v;
        return true;
    }
    void Int(const char* name, int32_t& out, int32_t min, int32_t max, int32_t fallback) {
        int32_t v = 0;
        if (!Prim(name, v, &NrbfPrimitive::AsInt32)) return;
        if (v < min || v > max) {
            Warn(std::string(name) + " " + std::to_string(v) + " is out of range; using " +
                 std::to_string(fallback));
            v = fallback;
        }
        out = v;
    }
    void Volume(const char* name, float& out) {
        float v = 0;
        if (!Prim(name, v, &NrbfPrimitive::AsSingle)) return;
        if (!std::isfinite(v) || v < 0 || v > 1) {
            Warn(std::string(name) + " is out of range; using 1");
            v = 1;
        }
        out = v;
    }
    const std::vector<NrbfValuePtr>* ListItems(const char* name,
                                               std::optional<std::vector<NrbfValuePtr>>& storage) {
        const NrbfMember* m = Member(name);
        if (!m || !m->value || !error.empty()) return nullptr; // a null list reads as empty
        storage = NrbfLists::Items(*m->value);
        if (!storage) {
            error = std::string("member '") + name + "' is not a list";
            return nullptr;
        }
        return &*storage;
    }
};

} // namespace

bool VelmoSaveDataFormat::Encode(const VelmoSaveData& d, std::vector<uint8_t>& out, std::string& error) {
    std::vector<NrbfValuePtr> vars;
    for (const StringVar& v : d.UniversalVariables()) {
        auto node = NrbfValue::MakeClass(STRING_VAR, GAME_LIBRARY);
        node->AddString("key", v.key).AddString("value", v.value);
        vars.push_back(node);
    }
    auto root = NrbfValue::MakeClass("VelmoSaveData", GAME_LIBRARY);
    root->AddString("version", d.version)
        .AddPrimitive("saveDataVersion", NrbfPrimitive::Int32(d.saveDataVersion))
        .AddString("activeLanguage", d.activeLanguage)
        .AddPrimitive("resolutionIndex", NrbfPrimitive::Int32(d.resolutionIndex))
        .AddPrimitive("masterSoundVolume", NrbfPrimitive::Single(d.masterSoundVolume))
        .AddPrimitive("masterMusicVolume", NrbfPrimitive::Single(d.masterMusicVolume))
        .AddPrimitive("buttonOpacity", NrbfPrimitive::Int32(d.buttonOpacity))
        .AddPrimitive("lastSaveSlotIndex", NrbfPrimitive::Int32(d.lastSaveSlotIndex))
        .AddString("keyBindingData", d.keyBindingData)
        .AddPrimitive("rumble", NrbfPrimitive::Boolean(d.rumble))
        .Add("universalVariables", NrbfLists::ListType(STRING_VAR, GAME_LIBRARY),
             NrbfLists::MakeClassList(STRING_VAR, GAME_LIBRARY, vars))
        .Add("unlockedAchievements", NrbfLists::ListType("System.String", NrbfLists::CORE_LIBRARY),
             NrbfLists::MakeStringList(d.UnlockedAchievements()));
    NrbfWriteResult w = NrbfWriter().Write(*root);
    if (!w.Ok()) {
        error = w.error;
        return false;
    }
    out = std::move(w.bytes);
    return true;
}

bool VelmoSaveDataFormat::Decode(std::span<const uint8_t> bytes, VelmoSaveData& out, std::string& error,
                                 std::vector<std::string>* warnings) {
    NrbfReadResult r = NrbfReader().Read(bytes);
    if (!r.Ok()) {
        error = r.error;
        return false;
    }
    if (!r.root || r.root->kind != NrbfKind::Class || r.root->className != "VelmoSaveData") {
        error = "the stream does not hold a VelmoSaveData";
        return false;
    }
    VelmoSaveData d;
    Decoder dec{*r.root, {}, warnings};
    dec.OptString("version", d.version);
    int32_t version = d.saveDataVersion;
    dec.Prim("saveDataVersion", version, &NrbfPrimitive::AsInt32);
    d.saveDataVersion = version;
    dec.OptString("activeLanguage", d.activeLanguage);
    dec.Int("resolutionIndex", d.resolutionIndex, -1, 1000, -1);
    dec.Volume("masterSoundVolume", d.masterSoundVolume);
    dec.Volume("masterMusicVolume", d.masterMusicVolume);
    dec.Int("buttonOpacity", d.buttonOpacity, 0, 10, 10);
    dec.Int("lastSaveSlotIndex", d.lastSaveSlotIndex, 0, 9, 0);
    dec.String("keyBindingData", d.keyBindingData);
    dec.Prim("rumble", d.rumble, &NrbfPrimitive::AsBoolean);

    std::optional<std::vector<NrbfValuePtr>> storage;
    if (auto* items = dec.ListItems("universalVariables", storage))
        for (auto& item : *items) {
            if (!item || item->kind != NrbfKind::Class || item->className != STRING_VAR) {
                dec.error = "universalVariables holds something other than a StringVar";
                break;
            }
            d.UniversalVariables().push_back(
                {item->StringMember("key").value_or(""), item->StringMember("value").value_or("")});
        }
    if (auto* items = dec.ListItems("unlockedAchievements", storage))
        for (auto& item : *items) {
            if (!item || item->kind != NrbfKind::String) {
                dec.error = "unlockedAchievements holds something other than a string";
                break;
            }
            // Names become resource keys ("Achievement/" + name): only plain names are taken.
            if (!PlainName(item->text)) {
                dec.Warn("achievement name '" + item->text + "' is not a plain name; dropped");
                continue;
            }
            d.UnlockedAchievements().push_back(item->text);
        }
    if (!dec.error.empty()) {
        error = dec.error;
        return false;
    }
    out = std::move(d);
    return true;
}

} // namespace velmo
