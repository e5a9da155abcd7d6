/*
 * Measures a library of cards: how the time to show them grows with their number, how much
 * processor time they take when idle, and how long a frame of scrolling takes. The steps share one
 * application and its current scene, so their order matters: the idle and scrolling figures use
 * the 1,000 cards that the last call of TimeToShow leaves behind.
 */
#include "engine/ui/Compositor.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/UiDriver.h"
#include "support/Bench.h"
#include "window/Window.h"

#include <ctime>

using namespace Zelvo;

namespace {

constexpr float FrameSeconds = 1.0f / 60;

void WriteContent(const Testing::TemporaryFolder& folder) {
    folder.Write("content/templates/Card.yaml", R"(
components: [{ Image: { color: "#1c222d", radius: 12 } }, Button, { VerticalLayout: { padding: 12, spacing: 8 } }]
children:
  - { name: Picture, components: [{ Rectangle: { flex: 1 } }, Image] }
  - { name: Title, components: [{ Text: { text: Working safely at height on a wind turbine, maxLines: 2 } }] }
)");
    folder.Write("content/scenes/Library.yaml", R"(
- name: Canvas
  components: [Canvas, VerticalLayout]
  children:
    - { name: Search, components: [{ Rectangle: { height: 48 } }, InputField] }
    - name: List
      components: [{ Rectangle: { flex: 1 } }, ScrollView]
      children:
        - name: Grid
          components: [{ GridLayout: { cellSize: [240, 200], spacing: [12, 12] } }]
          children: [{ name: Card, template: Card }]
)");
}

// Expects a freshly loaded Library scene, as cards from an earlier fill would add to these. The
// step and the paint belong to the measured cost.
void FillLibrary(int cards) {
    const Ref<SceneObject> card = SceneObject::Find("Card");
    // Starts at 1 because the scene already holds one card: 100 cards take 99 copies.
    for (int i = 1; i < cards; ++i) Instantiate(card, card->GetTransform().Parent());
    App().Step(FrameSeconds);
    Compositor::Current().Paint();
}

Bench::Beside TimeToShow(int cards) {
    const auto reload = [] {
        App().Scenes().LoadNow("Library");
        App().Step(FrameSeconds);
    };
    // ShapeOf fills the scene before TimeBeside first calls `reload`, so it needs a fresh scene of
    // its own.
    reload();
    Bench::MemoryWalk walk(cards, Bench::ShapeOf(cards, [&] { FillLibrary(cards); }), Bench::MemoryWalk::Order::Taken);
    // std::ref is needed because std::function copies what it holds and a MemoryWalk cannot be
    // copied.
    return Bench::TimeBeside([&] { FillLibrary(cards); }, std::ref(walk), 3, reload);
}

/// With a blinking caret, in percent of a core.
double IdleLoad() {
    constexpr int Frames = 300;
    UiDriver::Click("Search");
    // Lets the work caused by the click pass before the measurement starts.
    for (int frame = 0; frame < 30; ++frame) App().Step(FrameSeconds);
    // std::clock counts the processor time of the process, so the sleeps between frames add next
    // to nothing.
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < Frames; ++frame) {
        std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds)); // caches cool between real frames
        App().Step(FrameSeconds);
    }
    // 300 frames stand for 5 seconds, so 0.05 seconds of processor time are 1 percent.
    return 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / (Frames * FrameSeconds);
}

} // namespace

int main() {
    Bench::BenchApp app;
    RegisterUiTypes(App().Types());
    WriteContent(app.folder);

    Bench::Report report;
    report.Grows("Showing 100, 1,000 and 10,000 cards", {TimeToShow(100), TimeToShow(1000), TimeToShow(10'000)},
                 Bench::ScalingLimit);

    // Opened after the growth figures, which are therefore taken without a window. Whether there
    // is one also picks the label and the limit of the idle figure.
    std::optional<Windowing::Window> window;
    if (Windowing::Window::HasDisplay()) window.emplace("Library");
    TimeToShow(1000);
    report.AtMost(window ? "An idle window of 1,000 cards" : "1,000 idle cards, without a display", IdleLoad(),
                  window ? 2 : 0.5, "% of a core");

    float notches = 1;
    const auto scroll = [&] {
        // The sign flips on each call, so the list moves back and forth instead of coming to rest
        // at an end, where a frame would have less to do.
        UiDriver::Scroll("List", notches = -notches);
        App().Step(FrameSeconds);
    };
    report.AtMost("A frame of scrolling them", 1000 * Bench::Time(scroll), 3, "ms");
    return report.ExitCode();
}
