#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "game/text/TypeWriter.h"

namespace velmo {

// Types into a rich-text label on a canvas.
class TypeWriterGlyphexUI : public TypeWriter {
public:
    Ref<TextLabel> targetText;
    template <class V> void Fields(V& v) {
        TypeWriter::Fields(v);
        v("targetText", targetText);
    }

protected:
    void SetText(const std::string& text) override;
};

} // namespace velmo
