#include "engine/flow/CustomTag.h"

#include <algorithm>

namespace velmo {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // Left to right past each replacement, so a replacement containing its own symbol cannot loop.
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
}
} // namespace

std::vector<CustomTag*> CustomTag::ActiveCustomTags() {
    std::vector<CustomTag*> out;
    for (const Ref<CustomTag>& r : active_)
        if (CustomTag* t = r.Get()) out.push_back(t);
    return out;
}

std::string CustomTag::ReplaceCustomTags(std::string text) {
    for (CustomTag* t : ActiveCustomTags()) {
        ReplaceAll(text, t->tagStartSymbol, t->replaceTagStartWith);
        if (!t->tagEndSymbol.empty() && !t->replaceTagEndWith.empty())
            ReplaceAll(text, t->tagEndSymbol, t->replaceTagEndWith);
    }
    return text;
}

void CustomTag::OnEnable() {
    // Drop references to tags destroyed without a disable (an engine torn down between runs).
    std::erase_if(active_, [](const Ref<CustomTag>& r) { return !r.Get(); });
    if (std::none_of(active_.begin(), active_.end(),
                     [this](const Ref<CustomTag>& r) { return r.Get() == this; }))
        active_.push_back(Ref<CustomTag>(this));
}

void CustomTag::OnDisable() {
    std::erase_if(active_, [this](const Ref<CustomTag>& r) { return !r.Get() || r.Get() == this; });
}

} // namespace velmo
