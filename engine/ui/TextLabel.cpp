#include "engine/ui/TextLabel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace velmo {

void TextLabel::SetText(const std::string& t) {
    if (t == text) return;
    text = t;
    markedText_ = t;
    SetLayoutDirty();
}

void TextLabel::SetFontSize(float size) {
    if (size == fontSize) return;
    fontSize = size;
    SetLayoutDirty();
}

void TextLabel::SetFont(std::shared_ptr<Font> f) {
    if (f == font) return;
    font = std::move(f);
    SetLayoutDirty();
}

int TextLabel::CharacterCount() {
    return static_cast<int>(block_.Elements(*this).size());
}

const TextLayout::Result& TextLabel::GetLayout() {
    return block_.Layout(*this, Rect().Rect());
}

void TextLabel::Draw(const UiDrawContext& ctx) {
    if (markedText_ != text) {
        // The field was written directly: let the layout around catch up.
        markedText_ = text;
        SetLayoutDirty();
    }
    if (!font) return;
    const Color c = DrawColor(ctx.alpha);
    if (c.a <= 0) return;
    block_.Layout(*this, Rect().Rect());
    block_.Draw(ctx.frame, ctx.clip, ctx.toFrame, c, maxVisibleCharacters);
}

float TextLabel::PreferredWidth() const {
    return block_.PreferredWidth(*this);
}

float TextLabel::PreferredHeight() const {
    return block_.PreferredHeight(*this, Rect().Size().x);
}

} // namespace velmo
