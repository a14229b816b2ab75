#include "game/text/LocalizedTextMesh.h"

#include "engine/ui/WorldText.h"
#include "game/text/LocalizationManager.h"

#include <cfenv>
#include <cmath>

namespace velmo {

WorldText* LocalizedTextMesh::Mesh() const {
    return gameObject()->GetComponent<WorldText>();
}

float LocalizedTextMesh::RoundedSize(float multiplier, float size) {
    // nearbyint in the default rounding mode sends halves to the even neighbour (12.5 -> 12, 17.5 -> 18).
    return static_cast<float>(std::nearbyint(static_cast<double>(multiplier) * size));
}

void LocalizedTextMesh::SetInitialFontSize() {
    if (WorldText* m = Mesh()) initialFontSize = m->fontSize;
}

void LocalizedTextMesh::UpdateText() {
    WorldText* m = Mesh();
    if (!m) return;
    if (autoUpdateText) m->SetText(GetText());
    const LocalizationLanguageData* lang = LocalizationManager::GetActiveLanguageData();
    m->fontSize = RoundedSize(lang ? lang->fontSizeMultiplier : 1.0f, InitialFontSize());
}

void LocalizedTextMesh::SetText(const std::string& text) {
    if (WorldText* m = Mesh()) m->SetText(text);
    UpdateText();
}

} // namespace velmo
