#include "support/TestEngine.h"

#include "game/text/TypeWriter.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {
struct RecordingWriter : TypeWriter {
    std::string shown;
    void SetText(const std::string& t) override { shown = t; }
};
} // namespace

TEST(TextTypeWriter, RevealCountsWhatTheReaderSees) {
    struct Case {
        const char* text;
        int visible;
        const char* expected;
    };
    const Case cases[] = {
        {"hello", 2, "he<alpha=#00>llo"},
        {"<b>hi</b> there", 1, "<b>h<alpha=#00>i</b> there"},
        {"<b>hi</b>", 2, "<b>hi</b>"},              // all shown: no transparent part
        {"こんにちは", 2, "こん<alpha=#00>にちは"}, // never splits a character
        {"a<sprite name=Mobile_Up>b", 1, "a<alpha=#00><sprite name=Mobile_Up>b"}, // an icon is one character
        {"a<sprite name=Mobile_Up>b", 2, "a<sprite name=Mobile_Up><alpha=#00>b"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeWriter::RevealText(c.text, c.visible), c.expected) << c.text;
    EXPECT_EQ(TypeWriter::VisibleLength("<color=#FF0000>ab</color>"), 2);
}

TEST(TextTypeWriter, StepsByFrameTimeKeepingTheRemainder) {
    velmo::test::TestEngine te("core");
    te.Scenes().LoadScene("Empty");
    auto* w = te.Scenes().CreateGameObject("Label")->AddComponent<RecordingWriter>();
    EXPECT_FALSE(w->Enabled()); // does nothing until told
    w->StartAnimate("abcdef", 0.06f);
    EXPECT_EQ(w->shown, "<alpha=#00>abcdef");
    te.Step(1, 0.13f);
    EXPECT_EQ(w->index, 2);
    EXPECT_NEAR(w->timer, 0.01f, 1e-4);
    EXPECT_TRUE(w->IsWriting());
    w->CompleteImmediately();
    EXPECT_EQ(w->shown, "abcdef");
    EXPECT_FALSE(w->IsWriting());
    w->StartAnimate("xyz", 0); // no delay: all at once
    EXPECT_EQ(w->shown, "xyz");
    EXPECT_FALSE(w->IsWriting());
}
