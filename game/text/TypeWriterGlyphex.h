#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/WorldText.h"
#include "game/text/TypeWriter.h"

namespace velmo {

// Types into a rich-text label placed in the world.
class TypeWriterGlyphex : public TypeWriter {
public:
    Ref<WorldText> targetText;
    template <class V> void Fields(V& v) {
        TypeWriter::Fields(v);
        v("targetText", targetText);
    }

protected:
    void SetText(const std::string& text) override;
};

} // namespace velmo
