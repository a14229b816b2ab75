#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace velmo {

// A text tag of the content's own, rewritten in say lines before variables are substituted: the start
// symbol becomes replaceTagStartWith, and the end symbol becomes replaceTagEndWith when both are set.
// Only enabled tags apply, in the order they were enabled (a tag may write another tag's symbol).
class CustomTag : public Component {
public:
    std::string tagStartSymbol;
    std::string tagEndSymbol;
    std::string replaceTagStartWith;
    std::string replaceTagEndWith;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("tagStartSymbol", tagStartSymbol);
        v("tagEndSymbol", tagEndSymbol);
        v("replaceTagStartWith", replaceTagStartWith);
        v("replaceTagEndWith", replaceTagEndWith);
    }

    // The enabled tags, oldest first.
    static std::vector<CustomTag*> ActiveCustomTags();
    // Every occurrence of each enabled tag's symbols replaced, tag by tag.
    static std::string ReplaceCustomTags(std::string text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Ref<CustomTag>> active_;
};

} // namespace velmo
