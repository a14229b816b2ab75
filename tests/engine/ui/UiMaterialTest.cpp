// Images with a shader material: a full-screen-style grey-out image greys only what lies under its
// rectangle (and inside its mask) by "_EffectAmount", with the grey the sprite shaders use.
#include "UiTestSupport.h"

#include "engine/render/Blend.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShading.h"
#include "engine/ui/Mask.h"

using namespace velmo;
using namespace velmo::test;

namespace {

std::shared_ptr<Material> GreyOut(float amount) {
    auto m = std::make_shared<Material>();
    m->shader = SpriteShading::GRAYSCALE_TRANSPARENT;
    m->SetFloat("_EffectAmount", amount);
    return m;
}

} // namespace

TEST(UiMaterial, AGreyOutImageGreysWhatLiesUnderItsRectangleByItsAmount) {
    const Color RED(0.9f, 0.2f, 0.1f, 1), BLUE(0.1f, 0.3f, 0.8f, 1);
    struct Case {
        float amount;
    };
    for (const Case c : {Case{0}, Case{0.5f}, Case{1}}) {
        SCOPED_TRACE(c.amount);
        UiScene ui(false);
        // Red on the left half, blue on the right; the grey-out spans x 220..420, y 130..230 of the frame.
        ui.Panel("Left", nullptr, {320, 360}, {-160, 0}, RED);
        ui.Panel("Right", nullptr, {320, 360}, {160, 0}, BLUE);
        Image* grey = ui.Panel("Grey", nullptr, {200, 100}, {0, 0}, Color(1, 1, 1, 1));
        grey->SetMaterial(GreyOut(c.amount));
        ui.Step();
        const FrameBuffer& f = FrameBuffer::Of(ui.engine().Frame());
        const uint32_t red = SpriteBlitter::Premultiply(RED), blue = SpriteBlitter::Premultiply(BLUE);
        const uint32_t t = Blend::Factor(c.amount);
        EXPECT_EQ(f.At(230, 140), FrameShaders::GrayPixel(red, t));
        EXPECT_EQ(f.At(410, 220), FrameShaders::GrayPixel(blue, t));
        // Outside the rectangle the colours stay.
        EXPECT_EQ(f.At(219, 140), red);
        EXPECT_EQ(f.At(421, 220), blue);
        EXPECT_EQ(f.At(320, 129), blue);
        EXPECT_EQ(f.At(300, 231), red);
        if (c.amount == 0) {
            EXPECT_EQ(f.At(230, 140), red);
        }
        if (c.amount == 1) {
            const uint32_t g = f.At(230, 140);
            EXPECT_TRUE(((g >> 16) & 0xFF) == (g & 0xFF) && ((g >> 8) & 0xFF) == (g & 0xFF)) << std::hex << g;
        }
        if (c.amount == 0.5f) {
            const uint32_t half = f.At(230, 140), full = FrameShaders::GrayPixel(red, 256);
            EXPECT_LT((half >> 16) & 0xFF, (red >> 16) & 0xFF);
            EXPECT_GT((half >> 16) & 0xFF, (full >> 16) & 0xFF);
        }
    }
}

TEST(UiMaterial, AMaskedGreyOutGreysOnlyInsideTheMask) {
    UiScene ui(false);
    const Color RED(0.9f, 0.2f, 0.1f, 1);
    ui.Panel("Back", nullptr, {640, 360}, {0, 0}, RED);
    Image* maskImg = ui.Panel("Mask", nullptr, {40, 40}, {0, 0}, Color(0, 0, 0, 1));
    maskImg->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    ui.Panel("Grey", maskImg->gameObject(), {200, 200}, {0, 0}, Color(1, 1, 1, 1))->SetMaterial(GreyOut(1));
    ui.Step();
    const FrameBuffer& f = FrameBuffer::Of(ui.engine().Frame());
    const uint32_t red = SpriteBlitter::Premultiply(RED);
    EXPECT_EQ(f.At(320, 180), FrameShaders::GrayPixel(red, 256));
    EXPECT_EQ(f.At(301, 161), FrameShaders::GrayPixel(red, 256));
    EXPECT_EQ(f.At(299, 180), red) << "left of the mask, inside the grey-out's own rectangle";
    EXPECT_EQ(f.At(320, 221), red);
}
