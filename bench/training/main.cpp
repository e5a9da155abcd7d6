/*
 * Measures a frame of 100, 1,000 and 10,000 transform pipelines, and reports whether its cost
 * grows faster than memory work of the same shape and whether frames allocate. MeasurePipelines
 * builds a separate application for each count and takes it down on return, so the three runs
 * share no scene.
 */
#include "support/Bench.h"
#include "training/RegisterTypes.h"

using namespace Zelvo;

namespace {

constexpr std::string_view Follower = R"(
components:
  - ForwardFlatOffsetModifier
  - WorldAxisLockModifier
  - RotationFlattenYawModifier
  - TransformModifierPipeline:
      reference: Head
      target: Panel
      modifiers: [".:ForwardFlatOffsetModifier", ".:WorldAxisLockModifier", ".:RotationFlattenYawModifier"]
children:
  - { name: Head, position: [1, 1.6, 2], rotation: [30, 90, 0] }
  - { name: Panel }
)";

struct Frame {
    Bench::Beside costs;
    std::int64_t allocations;
};

Frame MeasurePipelines(int count, int rounds) {
    constexpr int Frames = 50;
    Bench::BenchApp bench;
    Training::RegisterTypes(App().Types());
    bench.folder.Write("content/templates/Follower.yaml", Follower);
    bench.folder.Write("content/scenes/Empty.yaml", "[]");
    App().Start("Empty");
    // ShapeOf runs this once, and the instances it makes stay in the scene as the load for the
    // timing below.
    const Bench::Shape shape = Bench::ShapeOf(count, [count] {
        for (int i = 0; i < count; ++i) Instantiate(App().Assets().LoadTemplate("Follower"));
    });

    const auto run = [] {
        for (int frame = 0; frame < Frames; ++frame) App().Step(1.0f / 72);
    };
    // A frame reads each pipeline's objects once, as one walk does.
    Bench::MemoryWalk walk(count, shape, Bench::MemoryWalk::Order::Taken);
    const auto walks = [&] {
        for (int frame = 0; frame < Frames; ++frame) walk();
    };
    Bench::Beside costs = Bench::TimeBeside(run, walks, rounds);
    // The template places Head at x = 1 and gives Panel no position, so this Panel was moved by a
    // pipeline. Otherwise idle frames would pass as fast ones.
    if (SceneObject::Find("Panel")->GetTransform().Position().x < 1.29f) throw std::logic_error("No pipeline ran.");
    // Each timed call ran 50 frames. Dividing both figures gives the cost of one and leaves their
    // ratio as it was.
    costs.seconds /= Frames;
    costs.baseline /= Frames;
    // Counted after the timed rounds, so that what the first frames set up is not included. The
    // count covers 50 frames.
    return {costs, Bench::Allocations(run)};
}

} // namespace

int main() {
    const Frame few = MeasurePipelines(100, 25), many = MeasurePipelines(1000, 25), most = MeasurePipelines(10'000, 5);
    Bench::Report report;
    report.Grows("A frame of 100, 1,000 and 10,000 pipelines", {few.costs, many.costs, most.costs},
                 Bench::ScalingLimit);
    // With a limit of 0, a single allocation in the 50 frames makes the report short.
    report.AtMost("Frames of 1,000 pipelines", static_cast<double>(many.allocations), 0, "allocations");
    return report.ExitCode();
}
