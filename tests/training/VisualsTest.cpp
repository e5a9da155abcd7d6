/*
 * Checks components that change colours, materials, lines and particles by reading back the state
 * of the element they drive. Most scenes are stepped in quarter-second frames, so a blend can be
 * caught partway and again after its end. The materials are assets, which lets a test tell a
 * change to the shared material from one to the renderer's own.
 */
#include "engine/graphics/Effects.h"
#include "state/variables/FloatVariable.h"
#include "training/TrainingTest.h"
#include "training/graphics/ElementColorChangers.h"
#include "training/graphics/LineThroughPoints.h"
#include "training/graphics/MaterialChanger.h"
#include "training/graphics/MaterialFades.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::ColorChange;
using namespace Utils::Graphics;
class VisualsTest : public TrainingTest {
protected:
    VisualsTest() { app.AddAssets("Steel: Material\nRust: Material\nSpeed: { FloatVariable: { _value: 2 } }"); }

    Ref<Material> Steel() const { return app.GetAsset<Material>("Steel"); }
};

TEST_F(VisualsTest, EveryBlendEasesFromTheStartColourAndEndsExactly) {
    app.Load(R"(
        - name: Veil
          components:
            - Image
            - ImageColorChanger:
                colors: ["#000000", "#ffffff"]
                onFinished: [{ target: asset:Count, call: ModifyValueBy, with: 1 }]
    )");
    const auto changer = app.Get<ColorChanger>("Veil");
    const auto image = app.Get<Image>("Veil");
    // The first colour is applied during loading, before a frame runs, and already counts as one
    // finish.
    EXPECT_EQ(std::pair(image->GetColor(), Count()), std::pair(Color::Black, 1));

    for (const int finishes : {2, 3}) {
        changer->ChangeToColor(1, 1);
        // Only indices 0 and 1 exist, so this call must be ignored. If it were taken up, its
        // duration of 0 would cut short the blend just begun.
        changer->ChangeToColor(2, 0);
        app.Step();
        // A quarter of the time already gives half of the blend, since it is eased. In the second
        // round the image is white beforehand, so gray also proves that the blend restarts from
        // black.
        EXPECT_EQ(image->GetColor(), Color::Gray);
        app.Step(5);
        EXPECT_EQ(std::pair(image->GetColor(), Count()), std::pair(Color::White, finishes));
    }
}

TEST_F(VisualsTest, AChangerWithoutItsDefaultColourLeavesTheElementAlone) {
    app.Load("- { name: Veil, components: [SpriteRenderer: { color: '#ff0000' }, SpriteColorChanger] }");
    app.Step();
    EXPECT_TRUE(app.Get<ColorChanger>("Veil")->Finished());
    EXPECT_EQ(app.Get<SpriteRenderer>("Veil")->GetColor(), Color::Red);

    app.Get<ColorChanger>("Veil")->ChangeToColor(Color::Blue, 0);
    EXPECT_EQ(app.Get<SpriteRenderer>("Veil")->GetColor(), Color::Blue);
}

TEST_F(VisualsTest, ARendererWithoutTheSlotIsPassedOver) {
    app.Load(R"(
        - { name: Nail, components: [MeshRenderer: { materials: [asset:Steel] }] }
        - name: Pipe
          components:
            - MeshRenderer: { materials: [asset:Steel, asset:Steel] }
            - MaterialChanger: { rendererList: [/Nail, .], materialToSet: asset:Rust, materialIndexInRenderer: 1 }
    )");
    // The nail comes first in the list and has a single slot. It must be logged and skipped
    // without keeping the pipe behind it from being changed.
    app.Get<Utils::MaterialChanger>("Pipe")->ChangeMaterial();
    EXPECT_EQ(app.Logged("Material index 1 is out of range for renderer Nail"), 1);
    EXPECT_THAT(app.Get<Renderer>("Pipe")->SharedMaterials(), ElementsAre(Steel(), app.GetAsset<Material>("Rust")));
}

TEST_F(VisualsTest, AnArrowArchesAndItsHeadIsReaimedButNotMoved) {
    app.AddTemplate("Tip", "position: [0, 0, 0]");
    app.Load(R"(
        - { name: Goal, position: [0, 0, 2] }
        - name: Arrow
          components:
            - LineRenderer
            - ArrowIndicator: { pointA: ., pointB: /Goal, numPoints: 3, arrowHeadTemplate: template:Tip }
    )");
    app.Step();
    EXPECT_THAT(app.Get<LineRenderer>("Arrow")->Positions(),
                ElementsAre(Vector3(0, 0, 0), Vector3(0, 1, 1), Vector3(0, 0, 2)));
    // The last stretch of the line runs from (0, 1, 1) to (0, 0, 2), down as much as forward,
    // which is a pitch of 45.
    EXPECT_THAT(At("Goal/Tip(Clone)"), IsTurned(45, 0, 0));

    At("Arrow").SetPosition({-2, 0, 2});
    app.Step();
    // The line now arrives along x, so the yaw becomes 90. The position is still the one from the
    // first aim, 0.5 back along the old last stretch: 0.5 * 0.7071 = 0.3536 up and as much short
    // of z = 2.
    EXPECT_THAT(At("Goal/Tip(Clone)"), testing::AllOf(IsAt(0, 0.3536, 1.6464), IsTurned(45, 90, 0)));
}

TEST_F(VisualsTest, ALineIsHiddenWhileAPointIsMissing) {
    app.AddAssets("From: TransformVariable\nTo: TransformVariable");
    app.Load(R"(
        - { name: Hook, position: [0, 3, 0] }
        - { name: Rope, components: [LineRenderer, LineThroughPoints: { _points: [asset:From, asset:To] }] }
    )");
    const auto line = app.Get<LineRenderer>("Rope");
    app.GetAsset<TransformVariable>("From")->SetValue(At("Hook"));
    app.Step();
    EXPECT_FALSE(line->IsEnabled());

    app.GetAsset<TransformVariable>("To")->SetValue(At("Rope"));
    app.Step();
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3(0, 3, 0), Vector3(0, 0, 0)));
}

TEST_F(VisualsTest, FadesChangeTheOwnMaterialAndScrollingTheSharedOne) {
    app.Load(R"(
        - name: Belt
          components:
            - MeshRenderer: { materials: [asset:Steel] }
            - MaterialAlphaCutoffLerp: { targetSceneObject: ., initialValue: 1, finalValue: 3, lerpSeconds: 1 }
            - MaterialEmissiveLerp: { targetSceneObject: ., lerpSeconds: 0.5 }
            - TillingTexture: { scrollSpeed: asset:Speed, isInverted: true, texturesPerTile: 3, axisToApply: AxisY }
    )");
    const auto glow = app.Get<MaterialEmissiveLerp>("Belt");
    const Ref<Material> own = app.Get<Renderer>("Belt")->GetMaterial();
    glow->Play();
    app.Step();
    // After 0.25 seconds the cutoff is a quarter of the way from 1 to 3, and the glow, which takes
    // 0.5 seconds, is at half.
    EXPECT_EQ(std::pair(own->GetFloat("_Cutoff"), own->GetColor("_EmissionColor")), std::pair(1.5f, Color::Gray));
    // Speed 2 * 0.25 seconds * 3 textures = 1.5, negated by the inversion and applied to y alone.
    EXPECT_EQ(Steel()->GetTextureOffset("_BaseMap"), Vector2(0, -1.5f));
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION") && !Steel()->IsKeywordEnabled("_EMISSION"));

    app.Step(9);
    // Playing a finished fade does not start it over: a restart would show gray after one frame.
    // Only Reset takes it back to black.
    glow->Play();
    app.Step();
    EXPECT_EQ(std::pair(own->GetFloat("_Cutoff"), own->GetColor("_EmissionColor")), std::pair(3.0f, Color::White));
    glow->Reset();
    app.Step();
    EXPECT_EQ(own->GetColor("_EmissionColor"), Color::Black);
}

TEST_F(VisualsTest, ParticlesReplayOnEveryActivationButTheFirst) {
    app.Load("- { name: Sparks, components: [PlayParticleSystemOnEnable, ParticleSystem] }");
    app.Step();
    EXPECT_FALSE(app.Get<ParticleSystem>("Sparks")->IsPlaying());
    app.Find("Sparks")->SetActive(false);
    // The particles must play at once, without a frame in between.
    app.Find("Sparks")->SetActive(true);
    EXPECT_TRUE(app.Get<ParticleSystem>("Sparks")->IsPlaying());
}

} // namespace
} // namespace Zelvo::Testing
