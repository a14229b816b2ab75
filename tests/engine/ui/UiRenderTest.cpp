// Pixels of rendered frames: a panel with a rich-text label, a button and a slider bound in content;
// sliced, filled and masked images.
#include "UiTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"

#include <cstdlib>

using namespace velmo;
using namespace velmo::test;

namespace {

bool Near(uint32_t a, uint32_t b, int tol = 1) {
    for (int s = 0; s < 32; s += 8)
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tol)
            return false;
    return true;
}

int Count(const FrameBuffer& f, int x0, int y0, int x1, int y1, uint32_t argb) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += f.At(x, y) == argb;
    return n;
}

} // namespace

TEST(UiRender, PanelWithRichTextButtonAndSliderBoundInContent) {
    TestEngine te("ui-basic");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Panel", LoadSceneMode::Single, &error)) << error;
    te.Step();
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    const uint32_t PANEL = 0xFF203040;
    EXPECT_EQ(f.At(300, 190), PANEL);
    EXPECT_EQ(f.At(396, 208), 0xFF808080u); // the button
    EXPECT_EQ(f.At(230, 212), 0xFF00FF00u); // the slider's fill, half way
    EXPECT_EQ(f.At(300, 212), 0xFF000000u);
    EXPECT_EQ(f.At(100, 100), 0xFF000000u); // the camera's background around the panel
    // The label's first line: white "Hi", red "red", and nothing where the hidden word stands.
    EXPECT_GT(Count(f, 228, 148, 412, 157, 0xFFFFFFFF), 10);
    EXPECT_GT(Count(f, 228, 148, 412, 157, 0xFFFF0000), 10);
    GameObject* labelGo = te.Scenes().Find("Canvas/Panel/Label");
    ASSERT_TRUE(labelGo);
    auto* label = labelGo->GetComponent<TextLabel>();
    const auto& layout = label->GetLayout();
    ASSERT_EQ(layout.placed.size(), 11u);
    const float goneStart = layout.placed[7].penX; // "Hi red " is 7 characters
    const int gx0 = 320 + static_cast<int>(goneStart), gx1 = gx0 + 4 * 4 + 2;
    EXPECT_EQ(Count(f, gx0, 148, gx1, 157, PANEL), (gx1 - gx0) * 9);

    // A tap on the button: its pointer-down fades the panel, its click rewrites the label.
    auto tap = [&](Vec2 framePixel) {
        SDL_Event e{};
        e.tfinger.fingerId = 3;
        e.tfinger.x = framePixel.x / 640.0f;
        e.tfinger.y = framePixel.y / 360.0f;
        e.type = SDL_FINGERDOWN;
        Platform::Current()->Inject(e);
        e.type = SDL_FINGERUP;
        Platform::Current()->Inject(e);
        te.Step();
    };
    tap({396, 208});
    EXPECT_EQ(label->GetText(), "clicked");
    EXPECT_TRUE(Near(f.At(300, 190), 0xFF101820));
    // Tapping the slider at 90 % passes the new value to the fill's operation.
    tap({224 + 90 + 0.5f, 212});
    auto* slider = te.Scenes().Find("Canvas/Panel/Volume")->GetComponent<Slider>();
    EXPECT_NEAR(slider->Value(), 0.905f, 0.01f);
    EXPECT_EQ(f.At(310, 212), 0xFF00FF00u);
}

TEST(UiRender, ABindingToAnUnknownOperationIsAContentError) {
    TestEngine te("ui-basic");
    std::string error;
    EXPECT_FALSE(te.Scenes().LoadScene("BadBinding", LoadSceneMode::Single, &error));
    EXPECT_NE(error.find("unknown operation 'NoSuchOperation'"), std::string::npos) << error;
    EXPECT_NE(error.find("onClick"), std::string::npos) << error;
}

TEST(UiRender, SlicedFilledAndMaskedImages) {
    UiScene ui;
    auto sheet = ui.engine().GetResources().Load<SpriteSheet>("Sprites/Icons");
    ASSERT_TRUE(sheet);
    ui.te.Scenes().CreateGameObject("Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    // Sliced: the 8x8 frame stretched to 40x20 at frame (100, 100): 2 px white borders, grey inside.
    Image* sliced = ui.Panel("Sliced", nullptr, {40, 20}, {-200, 70}, {1, 1, 1, 1});
    sliced->sprite = sheet->Get("frame");
    sliced->type = ImageType::Sliced;
    sliced->border = {2, 2, 2, 2};
    // Filled radially from the bottom, clockwise, a quarter: the lower-left quadrant.
    Image* radial = ui.Panel("Radial", nullptr, {40, 40}, {0, 70}, {1, 0, 0, 1});
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillAmount = 0.25f;
    // A mask of 20x20 at the centre cuts its wide child.
    Image* maskImg = ui.Panel("Mask", nullptr, {20, 20}, {0, -70}, {0, 0, 1, 1});
    maskImg->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    ui.Panel("Wide", maskImg->gameObject(), {200, 10}, {0, 0}, {0, 1, 0, 1});
    ui.Step();
    const FrameBuffer& f = FrameBuffer::Of(ui.engine().Frame());
    // Sliced at x 100..140, y 100..120 (frame rows from the top).
    EXPECT_EQ(f.At(100, 100), 0xFFFFFFFFu);
    EXPECT_EQ(f.At(101, 119), 0xFFFFFFFFu);
    EXPECT_EQ(f.At(139, 110), 0xFFFFFFFFu);
    EXPECT_EQ(f.At(102, 102), 0xFF808080u);
    EXPECT_EQ(f.At(137, 117), 0xFF808080u);
    EXPECT_EQ(f.At(120, 110), 0xFF808080u);
    // Radial at x 300..340, y 90..130: only the lower-left quadrant is red.
    EXPECT_EQ(f.At(305, 125), 0xFFFF0000u);
    EXPECT_EQ(f.At(335, 125), 0xFF000000u);
    EXPECT_EQ(f.At(305, 95), 0xFF000000u);
    EXPECT_EQ(f.At(335, 95), 0xFF000000u);
    // The mask's graphic is hidden; its child shows only inside x 310..330.
    EXPECT_EQ(f.At(312, 250), 0xFF00FF00u);
    EXPECT_EQ(f.At(328, 250), 0xFF00FF00u);
    EXPECT_EQ(f.At(305, 250), 0xFF000000u);
    EXPECT_EQ(f.At(335, 250), 0xFF000000u);
    EXPECT_EQ(f.At(320, 242), 0xFF000000u); // inside the mask but outside the child: the hidden mask graphic
}
