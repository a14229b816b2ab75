// Rich-text parsing and layout: tags, wrapping, inline sprites, hidden text that keeps its place.
#include "UiTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"

using namespace velmo;
using namespace velmo::test;

namespace {

std::vector<TextElement> Parse(const std::string& text, bool rich = true,
                               std::shared_ptr<SpriteSheet> sheet = nullptr) {
    std::vector<TextElement> out;
    RichTextParser::Parse(
        text, rich,
        [sheet](const std::string&, const std::string& name, int index) -> std::shared_ptr<Sprite> {
            if (!sheet) return nullptr;
            if (index >= 0)
                return static_cast<size_t>(index) < sheet->All().size() ? sheet->All()[index] : nullptr;
            return sheet->Get(name);
        },
        out);
    return out;
}

// The text back from the elements: characters as UTF-8-free code points, '|' for breaks, '#' sprites.
std::u32string Flat(const std::vector<TextElement>& els) {
    std::u32string s;
    for (auto& e : els)
        s += e.kind == TextElement::Kind::LineBreak ? U'|'
             : e.kind == TextElement::Kind::Sprite  ? U'#'
                                                    : e.codepoint;
    return s;
}

TextLabel* Label(UiScene& ui, const std::string& text, Vec2 size, const char* font = "Fonts/Sans",
                 float fontSize = 12) {
    auto* l = ui.Rect("Label", nullptr, size)->AddComponent<TextLabel>();
    l->font = ui.LoadFont(font);
    l->fontSize = fontSize;
    l->SetText(text);
    return l;
}

// The text of each laid-out line.
std::vector<std::u32string> Lines(TextLabel& l) {
    const auto& layout = l.GetLayout();
    const auto& els = l.Block().Elements(l);
    std::vector<std::u32string> out;
    for (auto& line : layout.lines) {
        std::u32string s;
        for (int k = line.first; k < line.last; ++k)
            if (els[k].kind == TextElement::Kind::Char) s += els[k].codepoint;
        while (!s.empty() && s.back() == U' ')
            s.pop_back();
        out.push_back(s);
    }
    return out;
}

} // namespace

TEST(UiRichText, TagsStyleTheCharactersAndUnknownTagsStayText) {
    UiScene ui;
    auto sheet = ui.engine().GetResources().Load<SpriteSheet>("Sprites/Icons");
    ASSERT_TRUE(sheet);
    struct Case {
        const char* text;
        std::u32string flat;
    };
    const Case literal[] = {
        {"<unknown>a", U"<unknown>a"},
        {"a < b > c", U"a < b > c"},
        {"<color=nope>x", U"<color=nope>x"},
        {"<size=>x", U"<size=>x"},
        {"x<br>y\nz\r", U"x|y|z"},
        {"\xff\xc3", U"\uFFFD\uFFFD"},
        {"\xe6\x97\xa5\xe6\x9c\xac", U"\u65E5\u672C"},
        {"<sprite name=red> <sprite index=1>", U"# #"},
        {"<b></b><i>", U""},
    };
    for (const Case& c : literal)
        EXPECT_EQ(Flat(Parse(c.text, true, sheet)), c.flat) << c.text;
    EXPECT_EQ(Flat(Parse("<b>x</b>", false)), U"<b>x</b>");

    auto e = Parse("<color=#FF000080>r</color>g<b>b<i>bi</i></b>");
    ASSERT_EQ(e.size(), 5u);
    EXPECT_TRUE(e[0].hasColor);
    EXPECT_EQ(e[0].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(e[1].hasColor);
    EXPECT_TRUE(e[2].bold && !e[2].italic);
    EXPECT_TRUE(e[3].bold && e[3].italic);

    e = Parse("<size=20>a</size><size=150%>b<size=+2>c</size></size>d<color=#0F0>e");
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].SizeFor(10), 20);
    EXPECT_EQ(e[1].SizeFor(10), 15);
    EXPECT_EQ(e[2].SizeFor(10), 17);
    EXPECT_EQ(e[3].SizeFor(10), 10);
    EXPECT_EQ(e[4].color, (Color{0, 1, 0, 1}));

    e = Parse("ab<alpha=#00>cd</alpha>e");
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[1].alpha, 1);
    EXPECT_EQ(e[2].alpha, 0);
    EXPECT_EQ(e[3].alpha, 0);
    EXPECT_EQ(e[4].alpha, 1);

    // A sprite the set lacks shows nothing and says so.
    LogCapture::Clear();
    auto* l = Label(ui, "a<sprite name=\"missing\">b", {200, 40});
    l->spriteAsset = sheet;
    EXPECT_EQ(l->CharacterCount(), 2);
    EXPECT_TRUE(LogCapture::Contains("no sprite 'missing'"));
}

TEST(UiRichText, WrapsAtSpacesInsideLongWordsAndBetweenJapaneseCharacters) {
    UiScene ui;
    auto* l = Label(ui, "hello world and more", {10, 100});
    auto& rt = RectTransform::Of(*l->gameObject());
    rt.sizeDelta.x = l->Block().PreferredWidth(*l) * 0.8f; // "hello world and" fits, "more" does not
    EXPECT_EQ(Lines(*l), (std::vector<std::u32string>{U"hello world and", U"more"}));
    // No space to break at: the word is cut where the line is full; every line stays inside the width.
    l->SetText("abcdefghijklmnopqrstuvwxyz");
    rt.sizeDelta.x = 40;
    auto lines = Lines(*l);
    EXPECT_GE(lines.size(), 3u);
    std::u32string joined;
    for (auto& s : lines)
        joined += s;
    EXPECT_EQ(joined, U"abcdefghijklmnopqrstuvwxyz");
    for (auto& line : l->GetLayout().lines)
        EXPECT_LE(line.width, 40.01f);
    // Japanese has no spaces: lines break between characters, never before a closing mark.
    auto* jp =
        Label(ui,
              "\xe3\x81\x93\xe3\x82\x8c\xe3\x81\xaf\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe6"
              "\x96\x87\xe3\x81\xa7\xe3\x81\x99\xe3\x80\x82\xe3\x81\xa8\xe3\x81\xa6\xe3\x82\x82\xe9\x95"
              "\xb7\xe3\x81\x84\xe3\x80\x82",
              {10, 200}, "Fonts/Pixel", 8);
    RectTransform::Of(*jp->gameObject()).sizeDelta.x = 8 * 5 + 2; // five characters of 8 px
    auto jl = Lines(*jp);
    ASSERT_GE(jl.size(), 3u);
    for (auto& s : jl) {
        EXPECT_LE(s.size(), 6u);
        EXPECT_NE(s.front(), U'\u3002');
    }
}

// Japanese lines break at the phrase ends the text marks (spaces, zero-width spaces, closing marks) where
// one fits, else between characters; no line starts with a closing mark, a small kana or the prolonged
// sound mark, none ends with an opening bracket. The pixel font draws kana 8 px and ASCII 4 px wide.
TEST(UiRichText, JapaneseBreaksAtMarkedPhrasesAndKeepsItsMarksWithTheirNeighbours) {
    UiScene ui;
    struct Case {
        const char* text;
        int width; // in kana
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"こや？ まちの となりの ひとに あいさつ するまで あかないよ。",
         8,
         {U"こや？ まちの", U"となりの ひとに", U"あいさつ", U"するまで", U"あかないよ。"}},
        {"あいう\u200Bえおかきく", 6, {U"あいう", U"えおかきく"}},
        {"あいうえかっきくけこ", 5, {U"あいうえ", U"かっきくけ", U"こ"}},
        {"あいうえーかき", 4, {U"あいう", U"えーかき"}},
        {"あいう「かき」", 4, {U"あいう", U"「かき」"}},
        {"あいうえ、かきくけこ", 6, {U"あいうえ、", U"かきくけこ"}},
        {"abcdefgh!", 8 / 2, {U"abcdefg", U"h!"}},
    };
    for (const Case& c : cases) {
        auto* l = Label(ui, c.text, {10, 200}, "Fonts/Pixel", 8);
        RectTransform::Of(*l->gameObject()).sizeDelta.x = 8.0f * static_cast<float>(c.width) + 2;
        std::vector<std::u32string> lines = Lines(*l);
        for (auto& line : lines)
            std::erase(line, U'\u200B');
        EXPECT_EQ(lines, c.lines) << c.text;
        l->gameObject()->SetActive(false);
    }
}

TEST(UiRichText, HiddenAndUnrevealedCharactersKeepTheirPlaces) {
    UiScene ui;
    auto* plain = Label(ui, "The quick brown fox jumps over the lazy dog", {120, 100});
    auto* hidden = Label(ui, "The quick brown <alpha=#00>fox jumps over the lazy dog", {120, 100});
    const auto& a = plain->GetLayout();
    const auto& b = hidden->GetLayout();
    ASSERT_EQ(a.placed.size(), b.placed.size());
    ASSERT_GT(a.lines.size(), 1u);
    for (size_t i = 0; i < a.placed.size(); ++i) {
        EXPECT_EQ(a.placed[i].x, b.placed[i].x) << i;
        EXPECT_EQ(a.placed[i].y, b.placed[i].y) << i;
    }
    // Revealing by count draws less but never lays out again.
    ui.Step();
    const int layouts = plain->Block().LayoutCount();
    for (int n = 0; n <= plain->CharacterCount(); n += 7) {
        plain->SetMaxVisibleCharacters(n);
        ui.Step();
    }
    EXPECT_EQ(plain->Block().LayoutCount(), layouts);
}

TEST(UiRichText, InlineSpritesTakeTheLineHeightAndPushTheText) {
    UiScene ui;
    auto* l = Label(ui, "a<sprite name=blue>b", {200, 40});
    l->spriteAsset = ui.engine().GetResources().Load<SpriteSheet>("Sprites/Icons");
    const auto& layout = l->GetLayout();
    ASSERT_EQ(layout.placed.size(), 3u);
    const auto& s = layout.placed[1];
    ASSERT_TRUE(s.sprite);
    const Font::Metrics m = l->font->MetricsAt(12);
    EXPECT_EQ(s.h, m.height);
    EXPECT_EQ(s.w, m.height);                     // the 8x8 sprite stays square
    EXPECT_EQ(s.y - s.h, s.baseline + m.descent); // standing on the descent line
    EXPECT_NEAR(layout.placed[2].penX, s.penX + s.w, 0.001f);
}

TEST(UiRichText, AutoSizeChoosesTheLargestSizeThatFitsAndAlignmentPlacesLines) {
    UiScene ui;
    auto* l = Label(ui, "Auto sized text that needs a few lines", {100, 30});
    l->enableAutoSizing = true;
    l->fontSizeMin = 4;
    l->fontSizeMax = 40;
    const float size = l->CurrentFontSize();
    EXPECT_GT(size, 4);
    EXPECT_LT(size, 40);
    EXPECT_LE(l->GetLayout().height, 30.01f);
    // A quarter point more would not fit.
    TextLayout::Options o;
    o.fontSize = size + 0.25f;
    TextLayout::Result bigger;
    TextLayout::Build(l->Block().Elements(*l), *l->font, RectTransform::Of(*l->gameObject()).Rect(), o,
                      bigger);
    bool overflows = bigger.height > 30.01f;
    for (auto& line : bigger.lines)
        overflows = overflows || line.width > 100.01f;
    EXPECT_TRUE(overflows);

    l->enableAutoSizing = false;
    l->fontSize = 12;
    const UiRect r = RectTransform::Of(*l->gameObject()).Rect();
    struct Case {
        TextAnchor anchor;
        float col, row;
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          Case{TextAnchor::LowerRight, 1, 1}}) {
        l->alignment = c.anchor;
        const auto& layout = l->GetLayout();
        for (auto& line : layout.lines)
            EXPECT_NEAR(line.x, r.x + (r.width - line.width) * c.col, 0.001f);
        const float top = layout.lines.front().baseline + layout.lines.front().ascent;
        EXPECT_NEAR(top, r.YMax() - (r.height - layout.height) * c.row, 0.001f);
    }
}
