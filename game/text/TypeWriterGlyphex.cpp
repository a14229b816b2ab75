#include "game/text/TypeWriterGlyphex.h"

#include "engine/ui/WorldText.h"

namespace velmo {

void TypeWriterGlyphex::SetText(const std::string& text) {
    WorldText* w = targetText.Get();
    if (!w) w = gameObject()->GetComponent<WorldText>();
    if (w) w->SetText(text);
}

} // namespace velmo
