// One software frame at 640x360: 300 sprites of 32x48 frame pixels, sorted over several orders and
// depths, half of them mirrored, most tinted or faded, under a pixel-perfect camera. The Present figures add
// the window's part (texture upload, the whole-factor upscale, the present) on SDL's software renderer.
// CPU times are the whole process's (every drawing thread), so they hold on a busy machine.
#include "BenchWindow.h"
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

using namespace velmo;

namespace {

struct RenderBench {
    Engine engine;
    Renderer* renderer = nullptr;

    static EngineConfig Config() {
        EngineConfig c;
        c.contentDir = VELMO_CONTENT_DIR;
        return c;
    }

    RenderBench(int sprites, bool tinted) : engine(Config()) {
        Log::SetConsoleEnabled(false);
        RegisterEngineTypes(engine.Types());
        AddEngineModules(engine, {});
        renderer = engine.GetModule<Renderer>();
        Random::Seed(42);
        SceneManager& scenes = engine.Scenes();
        GameObject* camGo = scenes.CreateGameObject("Main Camera");
        camGo->transform.localPosition = {0, 0, -10};
        camGo->AddComponent<Camera>()->backgroundColor = {0.5f, 0.7f, 0.9f, 1};
        auto* ppc = camGo->AddComponent<PixelPerfectCamera>();
        ppc->assetsPPU = 16;
        ppc->refResolutionX = 320;
        ppc->refResolutionY = 180;
        auto sprite = engine.GetResources().Load<Sprite>("Sprites/Boy#walk_1");
        for (int i = 0; i < sprites; ++i) {
            GameObject* go = scenes.CreateGameObject("Sprite");
            go->transform.localPosition = {Random::Range(-10.0f, 10.0f), Random::Range(-6.0f, 4.5f),
                                           static_cast<float>(Random::Range(0, 4))};
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = sprite;
            sr->sortingOrder = Random::Range(-3, 4);
            sr->flipX = i % 2 == 1;
            if (tinted) {
                if (i % 3 == 0) sr->color = {1, 1, 1, Random::Range(0.3f, 0.9f)};       // faded
                if (i % 3 == 1) sr->color = {1, Random::Range(0.4f, 1.0f), 0.6f, 1};    // tinted
                if (i % 3 == 2) sr->color = {0.8f, 0.8f, 1, Random::Range(0.5f, 1.0f)}; // both
            }
        }
        engine.Step(1.0f / 60.0f);
    }
};

} // namespace

// fast:0 rows draw with the blitter's plain loops (the engine's drawing before the fast path).
static void BM_RenderFrame(benchmark::State& state) {
    SpriteBlitter::SetFastPath(state.range(2) != 0);
    RenderBench b(static_cast<int>(state.range(0)), state.range(1) != 0);
    FrameBuffer& frame = FrameBuffer::Of(b.engine.Frame());
    for (auto _ : state) {
        b.renderer->Render(frame);
        benchmark::DoNotOptimize(frame.Pixels());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SpriteBlitter::SetFastPath(false);
}
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"sprites", "tinted", "fast"})
    ->Args({300, 1, 1})
    ->Args({300, 1, 0})
    ->Args({300, 0, 1})
    ->Args({300, 0, 0})
    ->Args({0, 0, 1})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// The whole engine frame around it (animators, particles and everything else that runs).
static void BM_EngineFrameWith300Sprites(benchmark::State& state) {
    RenderBench b(300, true);
    for (auto _ : state)
        b.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EngineFrameWith300Sprites)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

namespace {
bool OpenWindow(benchmark::State& state, BenchWindow& window, const FrameBuffer& frame) {
    std::string error;
    if (window.Open(frame.Width(), frame.Height(), error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}
} // namespace

// The present alone: the finished frame of 300 sprites shown in a window at twice its size.
static void BM_Present(benchmark::State& state) {
    RenderBench b(300, true);
    FrameBuffer& frame = FrameBuffer::Of(b.engine.Frame());
    BenchWindow window;
    if (!OpenWindow(state, window, frame)) return;
    b.renderer->Render(frame);
    for (auto _ : state)
        window.Present(frame);
}
BENCHMARK(BM_Present)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The software frame of 300 tinted, half-mirrored sprites and its present.
static void BM_RenderFramePresent(benchmark::State& state) {
    SpriteBlitter::SetFastPath(state.range(0) != 0);
    RenderBench b(300, true);
    FrameBuffer& frame = FrameBuffer::Of(b.engine.Frame());
    BenchWindow window;
    if (!OpenWindow(state, window, frame)) return;
    for (auto _ : state) {
        b.renderer->Render(frame);
        window.Present(frame);
    }
    SpriteBlitter::SetFastPath(false);
}
BENCHMARK(BM_RenderFramePresent)
    ->ArgName("fast")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// The whole engine frame with those sprites and its present, as the windowed game runs a frame.
static void BM_EngineFrameWith300SpritesPresent(benchmark::State& state) {
    RenderBench b(300, true);
    BenchWindow window;
    if (!OpenWindow(state, window, FrameBuffer::Of(b.engine.Frame()))) return;
    for (auto _ : state) {
        b.engine.Step(1.0f / 60.0f);
        window.Present(FrameBuffer::Of(b.engine.Frame()));
    }
}
BENCHMARK(BM_EngineFrameWith300SpritesPresent)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
