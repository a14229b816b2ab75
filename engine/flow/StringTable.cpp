#include "engine/flow/StringTable.h"

#include "engine/flow/Flowchart.h"
#include "engine/flow/Localizable.h"

namespace velmo {

void StringTable::AddStandardTexts(const Flowchart& flowchart) {
    for (Localizable* l : flowchart.GetLocalizableTexts()) {
        Entry& e = entries_[l->GetStringId()];
        e.standard = l->GetStandardText();
        e.description = l->GetDescription();
    }
}

void StringTable::Set(const std::string& stringId, const std::string& language, const std::string& text) {
    entries_[stringId].texts[language] = text;
}

const StringTable::Entry* StringTable::Find(std::string_view stringId) const {
    auto it = entries_.find(stringId);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::string* StringTable::Get(std::string_view stringId, std::string_view language) const {
    const Entry* e = Find(stringId);
    if (!e) return nullptr;
    auto t = e->texts.find(language);
    return t == e->texts.end() ? nullptr : &t->second;
}

std::vector<std::string> StringTable::StringIds() const {
    std::vector<std::string> ids;
    for (auto& [id, e] : entries_)
        ids.push_back(id);
    return ids;
}

int StringTable::ApplyTo(Flowchart& flowchart, std::string_view language) const {
    int n = 0;
    for (Localizable* l : flowchart.GetLocalizableTexts()) {
        const Entry* e = Find(l->GetStringId());
        if (!e) continue;
        auto t = e->texts.find(language);
        l->SetStandardText(t != e->texts.end() ? t->second : e->standard);
        ++n;
    }
    return n;
}

} // namespace velmo
