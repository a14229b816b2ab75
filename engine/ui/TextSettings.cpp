#include "engine/ui/TextSettings.h"

#include "engine/core/ContentError.h"

namespace velmo {

namespace {
std::shared_ptr<SpriteSheet>& DefaultSet() {
    static std::shared_ptr<SpriteSheet> sheet;
    return sheet;
}
} // namespace

void TextSettings::CheckTextFields(const std::string& where) const {
    if (!(fontSize > 0)) throw ContentError(where + ": field 'fontSize' must be above 0");
    if (!(fontSizeMin > 0) || fontSizeMax < fontSizeMin)
        throw ContentError(where + ": fields 'fontSizeMin' and 'fontSizeMax' must satisfy 0 < min <= max");
}

void TextSettings::SetDefaultSpriteSet(std::shared_ptr<SpriteSheet> sheet) {
    DefaultSet() = std::move(sheet);
}

const std::shared_ptr<SpriteSheet>& TextSettings::DefaultSpriteSet() {
    return DefaultSet();
}

} // namespace velmo
