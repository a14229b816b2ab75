#pragma once
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace velmo {

// Reveals a text character by character in scaled time: the shown characters, then "<alpha=#00>" and the
// rest, so the layout never moves while typing. Characters are counted as the reader sees them: a rich-text
// tag counts as nothing (an inline sprite as one) and is never cut, and a UTF-8 character is never split.
// Starts disabled.
class TypeWriter : public Component {
public:
    float delayPerChar = 140;
    std::string targetString;
    float timer = 0;
    int index = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("delayPerChar", delayPerChar);
    }

    // A delay of 0 or less shows the whole text at once.
    void StartAnimate(const std::string& text, float delayPerChar);
    bool IsWriting() const { return Enabled() && index < VisibleLength(targetString); }
    void CompleteImmediately();

    // The first `visible` characters, then the transparent rest.
    static std::string RevealText(std::string_view text, int visible);
    static int VisibleLength(std::string_view text);

protected:
    TypeWriter() { SetEnabled(false); }
    void Update() override;
    // Writes into the label this writer drives.
    virtual void SetText(const std::string& text) = 0;
};

} // namespace velmo
