#include "game/text/TypeWriterGlyphexUI.h"

#include "engine/ui/TextLabel.h"

namespace velmo {

void TypeWriterGlyphexUI::SetText(const std::string& text) {
    TextLabel* l = targetText.Get();
    if (!l) l = gameObject()->GetComponent<TextLabel>();
    if (l) l->SetText(text);
}

} // namespace velmo
