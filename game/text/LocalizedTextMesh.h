#pragma once
#include "engine/ui/WorldText.h"
#include "game/text/LocalizedText.h"

namespace velmo {

// A localised text placed in the world; its size is the language's multiplier times the authored size,
// rounded to a whole size with halves to even.
class LocalizedTextMesh : public LocalizedText {
public:
    template <class V> void Fields(V& v) { LocalizedText::Fields(v); }
    void SetInitialFontSize() override;
    void UpdateText() override;
    void SetText(const std::string& text) override;
    WorldText* Mesh() const;
    static float RoundedSize(float multiplier, float size);
};

} // namespace velmo
