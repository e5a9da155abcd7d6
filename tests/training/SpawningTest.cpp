/*
 * Covers components that copy templates into the scene, at once, by index, after a delay or as a
 * grid, and the placer that moves a copy to a start point. The fixture registers two templates,
 * and copies are found by the "(Clone)" added to their name. Box has a height of 1 of its own, so
 * a check of position also tells whether the template's offset was kept. Where destruction or an
 * announcement waits for the frame, app.Step comes before the check.
 */
#include "training/TrainingTest.h"
#include "training/spawning/GridBuilder.h"
#include "training/spawning/ObjectSpawn.h"
#include "training/spawning/ObjectSpawner.h"
#include "training/spawning/ObjectSpawnerByIndex.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
class SpawningTest : public TrainingTest {
protected:
    SpawningTest() {
        app.AddTemplate("Box", "position: [0, 1, 0]");
        app.AddTemplate("Cone", "position: [0, 0, 0]");
    }
};

TEST_F(SpawningTest, ASpawnerHandsOutItsCopyAndWarnsOnceThatIsGone) {
    app.Load(R"(
        - name: Chute
          position: [5, 0, 0]
          components:
            - ObjectSpawner:
                _template: template:Box
                _parent: .
                _onObjectSpawned: [{ target: asset:Count, call: ModifyValueBy, with: 1 }]
    )");
    const auto spawner = app.Get<ObjectSpawner>("Chute");
    spawner->SpawnObject();
    // The template's position counts from the parent, so its height of 1 is added to the chute's 5
    // in x.
    EXPECT_THAT(At("Chute/Box(Clone)"), IsAt(5, 1, 0));
    EXPECT_EQ(Count(), 1);

    // The step belongs to the loop's increment, so a frame passes after each call. The first call
    // removes the copy, and the second has nothing left and gives the warning.
    for (int attempt = 0; attempt < 2; ++attempt, app.Step()) spawner->DestroyObject();
    EXPECT_EQ(At("Chute").ChildCount(), 0);
    EXPECT_EQ(app.Logged("No object to destroy."), 1);
}

TEST_F(SpawningTest, AnIndexThatIsNotThereSpawnsNothing) {
    app.Load(R"(
        - { name: Shelf, components: [ObjectSpawnerByIndex: { _parent: ., _templates: [template:Box, template:Cone] }] }
        - { name: Bare, components: [ObjectSpawnerByIndex, ObjectPlacer: { startPointSelection: Random }] }
    )");
    // The list has two entries, so -1 and 2 are refused and 1 picks the second.
    for (const int index : {-1, 1, 2}) app.Get<ObjectSpawnerByIndex>("Shelf")->SpawnByIndex(index);
    app.Get<ObjectSpawnerByIndex>("Bare")->SpawnRandomIndex();

    ASSERT_EQ(At("Shelf").ChildCount(), 1);
    EXPECT_EQ(At("Shelf").Child(0).Name(), "Cone(Clone)");
    // Two refusals come from Shelf and the third from Bare, where a random choice has an empty
    // list to draw from.
    EXPECT_EQ(app.Logged("Index not available"), 3);
    EXPECT_FALSE(app.Get<ObjectPlacer>("Bare")->GetStartPoint());
}

TEST_F(SpawningTest, ADelayedSpawnIsPlacedAtTheEndOfItsFrame) {
    app.Load(R"(
        - { name: Dock, position: [7, 0, 0], rotation: [0, 45, 0] }
        - name: Crane
          components:
            - ObjectPlacer: { startPoints: [., /Dock], selectedStartPoint: 1 }
            - ObjectSpawn:
                template: template:Box
                spawnMoment: OnStart
                spawnDelay: 2
                OnObjectSpawnedBroadcastPlace: [{ call: ObjectPlacer.Place }]
                OnObjectSpawnedReady: [{ call: ObjectPlacer.PlaceObject }]
    )");
    // After exactly the two seconds of delay there is still no copy; it comes with the next frame,
    // already placed.
    app.RunFor(2);
    EXPECT_FALSE(app.Get<ObjectSpawn>("Crane")->SpawnedObject());
    app.Step();
    // Height 0 shows that the placer sets the dock's position outright and does not add the
    // template's own.
    EXPECT_THAT(At("Box(Clone)"), testing::AllOf(IsAt(7, 0, 0), IsTurned(0, 45, 0)));
}

TEST_F(SpawningTest, ACopyThatDiesWithinItsFrameIsNotAnnounced) {
    // With no spawnMoment given, the copy is made while the scene loads, and so it can be
    // destroyed below before a first frame.
    app.Load("- { name: Crane, components: [ObjectSpawn: { template: template:Box }] }");
    // The ready event comes later than the copy itself, which leaves time to attach the spy and
    // for the copy to vanish.
    const Spy ready(app.Get<ObjectSpawn>("Crane")->OnObjectSpawnedReady);
    DestroyNow(app.Find("Box(Clone)"));
    app.Step(2);
    EXPECT_EQ(ready.Count(), 0);
}

TEST_F(SpawningTest, AGridRunsInRowsAlongX) {
    app.Load(R"(
        - name: Floor
          position: [0, 0, 10]
          components: [GridBuilder: { _template: template:Box, _xLength: 3, _zLength: 2, _zSpace: 1, _xSpace: 0.5 }]
    )");
    app.Get<GridBuilder>("Floor")->BuildGrid();
    ASSERT_EQ(At("Floor").ChildCount(), 6);
    // Columns along x are _zSpace apart and rows along z are _xSpace apart. Child 2 ends the first
    // row at 2 * 1. Child 4 is the second of the next row, at x 1 and z 10 + 0.5.
    EXPECT_THAT(At("Floor").Child(2), IsAt(2, 0, 10));
    EXPECT_THAT(At("Floor").Child(4), IsAt(1, 0, 10.5));

    app.Get<GridBuilder>("Floor")->ClearGrid();
    // No step is needed, so the cells are gone as soon as ClearGrid returns.
    EXPECT_EQ(At("Floor").ChildCount(), 0);
}

} // namespace
} // namespace Zelvo::Testing
