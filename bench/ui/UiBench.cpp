// A canvas of 300 UI elements (a list of 100 rows, each a rounded background, an icon and a label,
// in a vertical layout inside a masked scroll view): the cost of laying it out and building its
// draw list, and of a whole steady UI frame, with a count of heap allocations in steady state.
#include "platform/core/StaticReset.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

// Out of line, or GCC inlines malloc and free at the call sites and reports a new/free mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
using namespace stopgo::platform;

RectTransform& Rect(const std::string& name, Transform& parent) {
    return RectTransform::Of(GameObject::Create(name, &parent));
}

struct UiScene {
    Engine engine;
    Canvas* canvas = nullptr;
    std::vector<Image*> icons;
    int elements = 0;

    UiScene() {
        Device::SetScreenSize(1080, 1920);
        auto& root = GameObject::Create("UIRoot");
        canvas = &root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>();

        auto& view = Rect("Scroll", root.GetTransform());
        view.Stretch();
        view.GetGameObject().AddComponent<Image>().SetColor({0.1f, 0.1f, 0.2f, 1.f});
        view.GetGameObject().AddComponent<RectMask2D>();
        auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        auto& content = Rect("Content", view.GetTransform());
        content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content.SetPivot({0.5f, 1.f});
        content.SetSizeDelta({0.f, 0.f});
        auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        list.SetSpacing(8.f);
        list.SetChildControlWidth(true);
        list.SetChildControlHeight(true);
        list.SetChildForceExpandHeight(false);
        content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);

        for (int i = 0; i < 100; ++i) {
            auto& row = Rect("Row" + std::to_string(i), content.GetTransform());
            row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(160.f);
            auto& background = row.GetGameObject().AddComponent<Image>();
            background.SetCornerRadius(24.f);
            background.SetColor({0.9f, 0.9f, 1.f, 1.f});
            row.GetGameObject().AddComponent<Button>();

            auto& icon = Rect("Icon", row.GetTransform());
            icon.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
            icon.SetAnchoredPosition({90.f, 0.f});
            icon.SetSizeDelta({120.f, 120.f});
            auto& iconImage = icon.GetGameObject().AddComponent<Image>();
            iconImage.SetSprite("Coin");
            iconImage.SetType(ImageType::Filled);
            icons.push_back(&iconImage);

            auto& label = Rect("Label", row.GetTransform());
            label.SetAnchors({0.f, 0.f}, {1.f, 1.f});
            label.SetOffsetMin({180.f, 0.f});
            label.SetOffsetMax({-20.f, 0.f});
            auto& text = label.GetGameObject().AddComponent<Text>();
            text.SetText("Mission " + std::to_string(i + 1) + ": collect <color=#FFCC00>250</color> coins");
            text.SetAlignment(TextAnchor::MiddleLeft);
            text.SetFontSize(44.f);
            text.SetColor({0.1f, 0.1f, 0.1f, 1.f});
            elements += 3;
        }
        for (int i = 0; i < 10; ++i) { // warm up: glyphs baked, storage grown
            engine.Step(1.f / 60.f);
        }
    }
    // The scene lives in class-level state: clear it before the process's statics go.
    ~UiScene() { StaticReset::ResetAll(); }
};

void Report(benchmark::State& state, long allocations, long frames, const UiScene& scene) {
    state.counters["elements"] = static_cast<double>(scene.elements);
    state.counters["draw_calls"] = static_cast<double>(scene.canvas->DrawList().Commands().size());
    state.counters["vertices"] = static_cast<double>(scene.canvas->DrawList().Vertices().size());
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    if (allocations != 0) {
        state.SkipWithError("the UI allocated in steady state");
    }
}

// Layout and a full draw-list rebuild every iteration (an icon's fill changes each time).
void BM_CanvasLayoutAndDrawList(benchmark::State& state) {
    UiScene scene;
    int step = 0;
    const auto change = [&] {
        // Fills cycle through every amount (every corner count of a radial fill), so the draw
        // list has met its largest size once the warm-up went round.
        ++step;
        scene.icons[static_cast<std::size_t>(step % 100)]->SetFillAmount(static_cast<float>(step % 101) /
                                                                         100.f);
        Canvas::UpdateCanvases();
    };
    for (int i = 0; i < 101 * 100; ++i) {
        change();
    }
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        change();
        benchmark::DoNotOptimize(scene.canvas->DrawList().Vertices().data());
        ++frames;
    }
    Report(state, g_allocations.load() - before, frames, scene);
}
BENCHMARK(BM_CanvasLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// Layout and the walk that finds nothing changed: the draw list is kept.
void BM_CanvasUnchanged(benchmark::State& state) {
    UiScene scene;
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        Canvas::UpdateCanvases();
        ++frames;
    }
    Report(state, g_allocations.load() - before, frames, scene);
}
BENCHMARK(BM_CanvasUnchanged)->Unit(benchmark::kMicrosecond);

// A whole engine frame with nothing changing: components, UI events, layout, unchanged draw list.
void BM_UiSteadyFrame(benchmark::State& state) {
    UiScene scene;
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        scene.engine.Step(1.f / 60.f);
        ++frames;
    }
    Report(state, g_allocations.load() - before, frames, scene);
}
BENCHMARK(BM_UiSteadyFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
