// A frame with two moving hands among many gadgets and filtered sockets, under the drop rule.

#include "engine/xr/interactables/GrabInteractable.h"
#include "engine/xr/interactors/AimingInteractor.h"
#include "engine/xr/rig/TrackedPoseDriver.h"
#include "engine/xr/simulator/XrSimulator.h"
#include "interaction/holding/DropBehaviours.h"
#include "interaction/holding/RestrictedDropInteractionManager.h"
#include "interaction/sockets/FilteredSocketInteractor.h"
#include "support/Bench.h"

using namespace Zelvo;

namespace {

// 180 frames of 1/90 s make a round of two seconds, in which a hand passes one row of 20 x 0.3 = 6
// units.
constexpr float FrameSeconds = 1.0f / 90, Spacing = 0.3f;
constexpr int RowLength = 20, FramesPerRound = 180;

// Tools stand in rows of 20 along x, and each row lies 0.3 further along z. Index 45 is column 5
// of row 2, at (1.5, 1, 0.6).
Vector3 ShelfPlace(int index) {
    const int row = index / RowLength;
    return {static_cast<float>(index % RowLength) * Spacing, 1, static_cast<float>(row) * Spacing};
}

// The sphere is a trigger, so that a hand or socket notices what it overlaps without pushing it
// away.
Ref<SceneObject> AddZone(std::string name, float radius) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    const Ref<SphereCollider> zone = object->AddComponent<SphereCollider>();
    zone->SetRadius(radius);
    zone->SetTrigger(true);
    return object;
}

/// A socket stands at every fourth tool. Every other one holds its tool, and the rest stay empty above theirs.
void FillShelves(int tools) {
    for (int i = 0; i < tools; ++i) {
        const Ref<SceneObject> tool = SceneObject::Create("Tool");
        tool->GetTransform().SetPosition(ShelfPlace(i));
        tool->AddComponent<BoxCollider>()->SetSize(Vector3(0.1f));
        tool->AddComponent<Rigidbody>()->isKinematic = true;
        tool->AddComponent<GrabInteractable>();
        tool->AddComponent<Gadget>();
        tool->AddComponent<DropAnywhereBehaviour>();
        if (i % 4 != 0) continue;

        const Ref<SceneObject> socket = AddZone("Socket", 0.1f);
        // At i = 0, 8, 16 the socket is centred on its tool. At i = 4, 12, 20 it is 0.2 higher:
        // its sphere ends 0.1 above the tool's centre and the tool's box reaches only 0.05 up, so
        // the two do not touch.
        socket->GetTransform().SetPosition(ShelfPlace(i) + Vector3(0, i % 8 == 0 ? 0 : 0.2f, 0));
        socket->AddComponent<FilteredSocketInteractor>();
    }
}

Ref<BaseInteractor> AddHand(std::string_view side) {
    const auto action = [&](ActionType type, std::string_view control) {
        // Doubled braces come out as single ones: side Left and control gripPressed give
        // <XRController>{LeftHand}/gripPressed.
        const std::string path = fmt::format("<XRController>{{{}Hand}}/{}", side, control);
        return ActionProperty(ActionDefinition{.type = type, .bindings = {{.path = path}}});
    };
    const Ref<SceneObject> hand = AddZone("Hand", 0.05f);
    // The hand stays inactive while it is put together, so that its components are first enabled
    // with their actions set and their neighbours in place.
    hand->SetActive(false);
    hand->AddComponent<Rigidbody>()->isKinematic = true;
    hand->AddComponent<TrackedPoseDriver>()->positionAction = action(ActionType::Value, "devicePosition");
    hand->AddComponent<ActionBasedController>()->selectAction = action(ActionType::Button, "gripPressed");
    const Ref<BaseInteractor> interactor = hand->AddComponent<NearFarInteractor>();
    hand->SetActive(true);
    return interactor;
}

struct GrabCounter : Tracked {
    void Count() { ++grabs; }
    int grabs = 0;
};

/// The hands sweep along two rows, reaching near and far, and grab and let go as they pass.
Bench::Beside SecondsPerFrame(int tools, int rounds) {
    Bench::BenchApp app;
    // Made before the tools and hands, so that the manager with the drop rule is there when they
    // are added.
    SceneObject::Create("Rules")->AddComponent<RestrictedDropInteractionManager>();
    // This is also what builds the scene: FillShelves runs nowhere else, so without the shape
    // there would be no tools.
    const Bench::Shape shape = Bench::ShapeOf(tools, [tools] { FillShelves(tools); });
    const Ref<XrSimulator> simulator = SceneObject::Create("Rig")->AddComponent<XrSimulator>();
    GrabCounter counter;
    for (const char* side : {"Left", "Right"}) AddHand(side)->SelectEntered.Add(&counter, &GrabCounter::Count);

    Bench::MemoryWalk walk(tools, shape, Bench::MemoryWalk::Order::Taken);
    Bench::Beside costs = Bench::TimeBeside(
        [&] {
            for (int frame = 0; frame < FramesPerRound; ++frame) {
                // Frame 90 puts the hands at x = 3, halfway along, and frame 179 just short of the
                // end. The next round starts back at 0.
                const Vector3 along(static_cast<float>(frame) / FramesPerRound * RowLength * Spacing, 0, 0);
                simulator->MoveTo(BodyPart::LeftHand, ShelfPlace(0) + along);
                // Index 60 begins row 3, so the right hand moves at z = 0.9 while the left one
                // moves at 0. Even the smallest case, with ten rows, has both.
                simulator->MoveTo(BodyPart::RightHand, ShelfPlace(3 * RowLength) + along);
                for (const BodyPart hand : {BodyPart::LeftHand, BodyPart::RightHand}) {
                    // The grip is held for 9 frames of every 27, in which a hand moves on by three
                    // tools. The last press covers frames 162 to 170, so the round ends with open
                    // hands and frame 0 of the next is a new press.
                    simulator->SetButton(hand, SimulatedButton::Grip, frame % 27 < 9);
                }
                app.application.Step(FrameSeconds);
            }
        },
        [&] {
            // A tenth of the frames, so that the walks take about as long as the frames do.
            for (int frame = 0; frame < FramesPerRound / 10; ++frame) walk();
        },
        rounds);
    // Hands that pass without grabbing would make the frames look cheap, so such a run is thrown
    // out.
    if (counter.grabs == 0) throw std::logic_error("The hands grabbed nothing.");
    // Both figures are for a whole round: 180 frames on one side, 18 walks on the other. Each is
    // brought down to a single one.
    costs.seconds /= FramesPerRound;
    costs.baseline /= FramesPerRound / 10;
    return costs;
}

} // namespace

int main() {
    // The largest case gets 3 rounds instead of 15, as each round steps the same 180 frames among
    // 100 times the tools of the smallest.
    const Bench::Beside small = SecondsPerFrame(200, 15), large = SecondsPerFrame(2000, 15),
                        largest = SecondsPerFrame(20'000, 3);
    Bench::Report report;
    report.Grows("A frame among 200, 2,000 and 20,000 gadgets, 1/4 as many sockets", {small, large, largest},
                 Bench::ScalingLimit);
    // A 90 Hz frame lasts 11.1 ms, so the smallest case may take about 0.11 ms.
    report.AtMost("The smallest frame's share of a 90 Hz frame", 100 * small.seconds / FrameSeconds, 1, "%");
    return report.ExitCode();
}
