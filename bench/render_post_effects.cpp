// Each post-effect on a full 640x360 frame of noise (so no effect gets an easy, flat picture), and the
// sprite shaders on a 64x64 sprite drawn at twice its size.
#include "engine/core/Random.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShading.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmo;

namespace {

FrameBuffer NoiseFrame() {
    FrameBuffer f(640, 360);
    Random::Seed(42);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x)
            f.Set(x, y, 0xFF000000u | static_cast<uint32_t>(Random::NextU64() & 0xFFFFFFu));
    return f;
}

void FillMaterial(Material& m, const std::string& shader) {
    m.shader = shader;
    m.SetVector("u_redOffset", {0.01f, 0.004f, 0, 0});
    m.SetVector("u_blueOffset", {-0.01f, -0.004f, 0, 0});
    m.SetFloat("u_alpha", 1);
    m.SetColor("u_tint", Color(0.5f, 0.2f, 0.9f, 0.3f));
    m.SetFloat("_Intensity", 0.6f);
    m.SetFloat("_Time", 3.2f);
    m.SetFloat("_Amount", 1);
    m.SetFloat("_EffectAmount", 1);
    m.SetColor("_Color", Color(1, 0.6f, 0.2f, 0.5f));
}

void FrameEffect(benchmark::State& state, const std::string& shader) {
    const FrameBuffer source = NoiseFrame();
    FrameBuffer frame = source;
    Material m;
    FillMaterial(m, shader);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(source.Pixels(), source.Pixels() + 640 * 360, frame.Pixels());
        state.ResumeTiming();
        FrameShaders::Apply(m, frame);
        benchmark::DoNotOptimize(frame.Pixels()[0]);
    }
}

void SpriteEffect(benchmark::State& state, const std::string& shader, const char* param, float value) {
    FrameBuffer frame = NoiseFrame();
    Texture tex(64, 64);
    for (int i = 0; i < 64 * 64; ++i)
        tex.Pixels()[i] = (i % 5) ? 0xFFC08040u : 0;
    TexelToFrame map;
    map.ox = 100;
    map.oy = 60;
    map.dux = 2;
    map.dvy = 2;
    Material m;
    m.shader = shader;
    if (*param) m.SetFloat(param, value);
    for (auto _ : state) {
        SpriteShading::Blit(frame, tex, {0, 0, 64, 64}, map, Color(1, 1, 1, 1), m);
        benchmark::DoNotOptimize(frame.Pixels()[0]);
    }
}

} // namespace

BENCHMARK_CAPTURE(FrameEffect, ChromaticAberration, std::string(FrameShaders::CHROMATIC_ABERRATION))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameEffect, Glitch, std::string(FrameShaders::GLITCH))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameEffect, Sepia, std::string(FrameShaders::SEPIA))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameEffect, Grayscale, std::string(FrameShaders::GRAYSCALE))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameEffect, Multiply, std::string(FrameShaders::MULTIPLY))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpriteEffect, SpriteGrayscale, std::string(SpriteShading::SPRITE_GRAYSCALE),
                  "_GrayscaleValue", 1.0f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpriteEffect, GrayscaleTransparent, std::string(SpriteShading::GRAYSCALE_TRANSPARENT),
                  "_EffectAmount", 1.0f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpriteEffect, Dissolve, std::string(SpriteShading::DISSOLVE), "_Desintegrate", 0.5f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpriteEffect, Multiply, std::string(SpriteShading::MULTIPLY), "", 0.0f)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
