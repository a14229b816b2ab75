// A UI frame at 640x360 with 40 rich-text labels of 80 characters each, unchanged between frames: the
// cost of drawing their cached layouts (the budget is 0.2 ms). For comparison, the same labels when
// every frame gives them new text (parse and layout again; glyphs stay cached).
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace velmo;

namespace {

struct UiBench {
    Engine engine;
    UiSystem* ui = nullptr;
    std::vector<TextLabel*> labels;

    static EngineConfig Config() {
        EngineConfig c;
        c.contentDir = VELMO_CONTENT_DIR;
        return c;
    }

    explicit UiBench(const char* font) : engine(Config()) {
        Log::SetConsoleEnabled(false);
        RegisterEngineTypes(engine.Types());
        AddEngineModules(engine, {});
        ui = engine.GetModule<UiSystem>();
        SceneManager& scenes = engine.Scenes();
        GameObject* canvas = scenes.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        auto f = engine.GetResources().Load<Font>(font);
        for (int i = 0; i < 40; ++i) {
            GameObject* go = scenes.CreateGameObject("Label", canvas);
            auto& rt = RectTransform::Of(*go);
            rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
            rt.sizeDelta = {300, 30};
            rt.anchoredPosition = {static_cast<float>(10 + (i % 2) * 320),
                                   static_cast<float>(-5 - (i / 2) * 17)};
            auto* label = go->AddComponent<TextLabel>();
            label->font = f;
            label->fontSize = 11;
            label->SetText(Text(i));
            labels.push_back(label);
        }
        engine.Step(1.0f / 60.0f);
    }

    // 80 characters with a few tags.
    static std::string Text(int i) {
        std::string s =
            "<b>Line " + std::to_string(i) + "</b> the <color=#FFD040>quick</color> brown fox jumps over ";
        while (s.size() < 80 + 30)
            s += "the lazy dog ";
        return s.substr(0, 80 + 30);
    }
};

} // namespace

static void BM_UiTextUnchanged(benchmark::State& state) {
    UiBench b(state.range(0) ? "Fonts/Pixel" : "Fonts/Sans");
    FrameBuffer& frame = FrameBuffer::Of(b.engine.Frame());
    int chars = 0;
    for (auto* l : b.labels)
        chars += l->CharacterCount();
    for (auto _ : state) {
        b.ui->DrawCanvases(nullptr, frame);
        benchmark::DoNotOptimize(frame.Pixels());
    }
    state.counters["chars"] = chars;
    {
        FrameBuffer probe(640, 360);
        probe.Clear(0);
        b.ui->DrawCanvases(nullptr, probe);
        int n = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x)
                n += probe.At(x, y) != 0;
        state.counters["inked"] = n;
        size_t runs = 0, px = 0;
        for (auto* l : b.labels) {
            runs += l->Block().Runs().runs.size();
            px += l->Block().Runs().pixels.size();
        }
        state.counters["runs"] = static_cast<double>(runs);
        state.counters["runPixels"] = static_cast<double>(px);
    }
    state.counters["layouts"] = b.labels[0]->Block().LayoutCount();
}
BENCHMARK(BM_UiTextUnchanged)->ArgName("pixelFont")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_UiTextChangedEveryFrame(benchmark::State& state) {
    UiBench b("Fonts/Sans");
    FrameBuffer& frame = FrameBuffer::Of(b.engine.Frame());
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (size_t i = 0; i < b.labels.size(); ++i)
            b.labels[i]->SetText(UiBench::Text(static_cast<int>(i) + (n % 2) * 100));
        b.ui->DrawCanvases(nullptr, frame);
        benchmark::DoNotOptimize(frame.Pixels());
    }
}
BENCHMARK(BM_UiTextChangedEveryFrame)->Unit(benchmark::kMicrosecond);

// The whole engine frame with the 40 labels on screen (clear, world, canvases).
static void BM_UiEngineFrameWith40Labels(benchmark::State& state) {
    UiBench b("Fonts/Sans");
    for (auto _ : state)
        b.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_UiEngineFrameWith40Labels)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
