// The sprite blitter's fast path (texel rows modulated and spread once, clear texels skipped, four pixels
// blended at a time, on one thread or in bands of rows on worker threads) against its plain pixel-by-pixel
// loops, on a busy frame.
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/RowBandWorkers.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

// A sheet of two 24x20 frames: a clear surround, holes inside each row, opaque, half and nearly clear
// texels, in colours that change from texel to texel.
std::shared_ptr<Texture> Sheet() {
    constexpr int W = 48, H = 20;
    std::vector<uint32_t> px(W * H, 0);
    for (int y = 2; y < H - 1; ++y)
        for (int x = 0; x < W; ++x) {
            const int lx = x % 24;
            if (lx < 3 + y % 4 || lx > 20 - y % 3 || (lx + y) % 7 == 0) continue;
            const uint32_t a = (x + y) % 5 == 0 ? 0x80 : (x * y) % 11 == 0 ? 0x06 : 0xFF;
            px[y * W + x] =
                (a << 24) | ((x * 37 & 0xFF) << 16) | ((y * 53 & 0xFF) << 8) | ((x + y) * 19 & 0xFF);
        }
    return Texture::FromStraightArgb(W, H, px.data());
}

struct SavedFastPath {
    bool was = SpriteBlitter::FastPath();
    int threads = RowBandWorkers::Shared().Threads();
    ~SavedFastPath() {
        SpriteBlitter::SetFastPath(was);
        SpriteBlitter::SetWideVectors(true); // the default wherever the processor has them
        RowBandWorkers::Shared().SetThreads(threads);
    }
};

} // namespace

TEST(RenderFastBlit, DrawsTheVeryPixelsOfThePlainPathOnABusyFrame) {
    SavedFastPath saved;
    TestEngine te("render-basic");
    SceneManager& scenes = te.Scenes();
    GameObject* cam = scenes.CreateGameObject("Camera");
    cam->transform.localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 11.25f; // 16 frame pixels a unit at 360 rows
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1};

    auto texture = Sheet();
    std::shared_ptr<Sprite> frames[2];
    for (int i = 0; i < 2; ++i) {
        frames[i] = std::make_shared<Sprite>();
        frames[i]->texture = texture;
        frames[i]->rect = {24 * i, 0, 24, 20};
        frames[i]->pixelsPerUnit = 12;
    }
    Random::Seed(99);
    const float scales[] = {1, 2, 1.5f, 0.7f, 3, 1.25f};
    for (int i = 0; i < 420; ++i) {
        GameObject* go = scenes.CreateGameObject("S");
        // Some hang over the frame's edges.
        go->transform.localPosition = {Random::Range(-22.0f, 22.0f), Random::Range(-13.0f, 13.0f),
                                       static_cast<float>(Random::Range(0, 5))};
        const float scale = scales[i % 6];
        go->transform.localScale = {scale, i % 9 == 0 ? scale * 0.8f : scale, 1};
        if (i % 13 == 0) go->transform.localRotation = static_cast<float>(Random::Range(5, 80));
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = frames[i % 2];
        sr->sortingOrder = Random::Range(-2, 3);
        sr->flipX = i % 2 == 1;
        sr->flipY = i % 7 == 3;
        switch (i % 5) {
        case 0:
            break; // plain
        case 1:
            sr->color = {1, 1, 1, Random::Range(0.1f, 0.95f)};
            break; // faded
        case 2:
            sr->color = {1, Random::Range(0.2f, 1.0f), 0.5f, 1};
            break;
        case 3:
            sr->color = {0.7f, 0.9f, 1, Random::Range(0.3f, 1.0f)};
            break;
        case 4:
            sr->color = {1, 1, 1, i % 10 == 4 ? 0.0f : 1.0f};
            break; // some fully clear
        }
        // Text between the sprites, so runs of sprites are cut and drawn in their place.
        if (i % 60 == 30) {
            GameObject* t = scenes.CreateGameObject("T");
            t->transform.localPosition = go->transform.localPosition;
            auto* text = t->AddComponent<WorldText>();
            text->text = "between";
            text->sortingOrder = sr->sortingOrder;
        }
    }

    auto render = [&](bool fast, int threads = 1) {
        SpriteBlitter::SetFastPath(fast);
        RowBandWorkers::Shared().SetThreads(threads);
        te.Step(1);
        const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
        return std::vector<uint32_t>(f.Pixels(), f.Pixels() + static_cast<size_t>(f.Width()) * f.Height());
    };
    const std::vector<uint32_t> plain = render(false);
    const std::vector<uint32_t> fast = render(true);
    ASSERT_EQ(plain.size(), fast.size());
    size_t differ = 0, first = plain.size();
    for (size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != fast[i]) {
            ++differ;
            first = std::min(first, i);
        }
    EXPECT_EQ(differ, 0u) << "first at pixel " << first % 640 << "," << first / 640;
    EXPECT_GT(std::set<uint32_t>(fast.begin(), fast.end()).size(), 1000u) << "a busy frame, not a blank one";
    if (SpriteBlitter::SetWideVectors(true)) { // eight pixels a step drew `fast`; now four
        SpriteBlitter::SetWideVectors(false);
        EXPECT_EQ(render(true), fast) << "the same four pixels a step as eight";
        SpriteBlitter::SetWideVectors(true);
    }
    EXPECT_EQ(render(true, 4), fast) << "the same in bands of rows, whichever thread drew which band";
    EXPECT_EQ(render(true, 4), fast) << "and on every frame";
}
