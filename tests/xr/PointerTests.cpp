/*
 * Checks how a pointer ray bends onto a UI target and how strong a vibration each headset gets, in
 * scenes built from text. In the curve test the hover event hands its target to PointerSnaper,
 * which shares the Destination and Control variables with BezierPointerLine, while the test fills
 * Origin itself. Aiming the rig drives that chain, and the results are read from the line, the
 * reticle and the variables. The vibration test calls its component directly and reads the impulse
 * back from the interactor.
 */
#include "XrKitTest.h"
#include "support/TestRig.h"
#include "xr/pointer/PointerSnaper.h"
#include "xr/pointer/UIVibrationFeedback.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Graphics;

struct PointerTest : XrKitTest {
    // Built after app and destroyed before it, because app belongs to the base class.
    TestRig rig{app};
};

TEST_F(PointerTest, TheRayBendsOntoAButtonButNotOntoAKey) {
    app.AddAssets("{ Origin: TransformVariable, Destination: TransformVariable, Control: TransformVariable }");
    app.AddTemplate("Reticle", "name: Reticle");
    app.Load(R"(
        - name: Rig
          template: Rig
          with:
            left:
              - PointerInteractor: { UiHoverEntered: [{ target: /Curve, call: PointerSnaper.SetTarget }] }
              - LineRenderer
              - InteractorLineVisual
        - name: Curve
          components:
            - LineRenderer
            - BezierPointerLine:
                { enabled: false, _pointsAmount: 4, m_Reticle: template:Reticle, _originTransform: asset:Origin,
                  _destinyTransform: asset:Destination, _controlTransform: asset:Control }
            - PointerSnaper:
                { _bezierPointerLine: ., _xRInteractorLineVisual: /Rig/Left, _xRRayInteractor: /Rig/Left,
                  _destinyTransform: asset:Destination, _controlTransform: asset:Control }
        - name: Panel
          position: [0, 1, 1]
          components: [Canvas: { space: World }]
          children:
            - { name: Start, position: [0, -1, 1], components: [Button], children: [{ name: Icon, components: [Image] }] }
        - name: Keyboard
          position: [0, -0.5, 0.5]
          scale: [0.0001, 0.0001, 0.0001]
          components: [Canvas: { space: World }]
          children: [{ name: Key, components: [Rectangle, Image, KeyboardKey] }])");
    // Origin can only be filled after Load, since the transform it holds is part of the loaded
    // scene.
    app.GetAsset<TransformVariable>("Origin")->SetValue(At("Left"));
    const auto straight = app.Get<InteractorLineVisual>("Left");
    Spy targeted(app.Get<PointerSnaper>("Curve")->OnTargetSetted);
    rig.left.MoveTo({0, 0, 0});
    // Aims at the button, away from it and back again. The spy's final count of one shows that
    // returning to the same target raises no second event.
    rig.left.PointAt({0, 1, 1});
    rig.left.PointAt({1, 0, 0});
    rig.left.PointAt({0, 1, 1});
    app.Step(2);
    // The four samples lie at t = 0, 1/4, 1/2 and 3/4, so the line stops short of its destination
    // (0, 0, 2). With the control point at (0, 1, 1), t = 1/4 gives y = 2 * 0.25 * 0.75 * 1 =
    // 0.375 and z = 0.375 * 1 + 0.0625 * 2 = 0.5.
    EXPECT_THAT(app.Get<LineRenderer>("Curve")->Positions(),
                ElementsAre(IsNear(Vector3(0, 0, 0)), IsNear(Vector3(0, 0.375f, 0.5f)), IsNear(Vector3(0, 0.5f, 1)),
                            IsNear(Vector3(0, 0.375f, 1.5f))));
    EXPECT_FALSE(straight->IsEnabled());
    const Ref<SceneObject> reticle = app.Find("Reticle(Clone)");
    EXPECT_TRUE(reticle->IsActiveSelf());
    EXPECT_THAT(reticle->GetTransform().Position(), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(reticle->GetTransform().Forward(), IsNear(-WorldForward));

    // The keyboard stands at z = 0.5, in front of the panel at z = 1, so the ray meets the key
    // first. A key must undo the snap: straight line back, reticle hidden, destination empty.
    rig.left.PointAt("Keyboard");
    EXPECT_TRUE(straight->IsEnabled());
    EXPECT_FALSE(reticle->IsActiveSelf());
    EXPECT_FALSE(app.GetAsset<TransformVariable>("Destination")->Value());
    EXPECT_EQ(targeted.Count(), 1);
}

TEST_F(PointerTest, ThePulseIsScaledUpOnlyOnAPico) {
    app.AddAssets("{ Pico: GadgetTag, Quest: GadgetTag, Current: AssetObjectVariable }");
    // The component is set to 0.05 and 0.1 throughout. On a match amplitude and duration grow by
    // different ratios, 20 and 14.29. The last case has a null tag and a headset name for which no
    // asset is added, and must still get the plain pulse.
    const std::tuple<const char*, const char*, HapticImpulse> cases[] = {{"Pico", "asset:Pico", {1, 1.429f}},
                                                                         {"Quest", "asset:Pico", {0.05f, 0.1f}},
                                                                         {"Unknown", "null", {0.05f, 0.1f}}};
    for (const auto& [headset, tag, expected] : cases) {
        app.GetAsset<AssetObjectVariable>("Current")->SetValue(LoadAsset<Asset>(headset));
        // Doubled braces come out of fmt as single ones, and the lone pair takes the tag. The tag
        // is part of the scene text, hence a Load for each case.
        app.Load(fmt::format(R"(
            - name: Rig
              template: Rig
              components:
                - UIVibrationFeedback:
                    {{ _vibrationAmplitude: 0.05, _vibrationDuration: 0.1, _currentHeadset: asset:Current, _picoGadgetTag: {} }})",
                             tag));
        app.Get<XRInteractionKit::Interaction::UIVibrationFeedback>("Rig")->SendVibration(rig.left.Interactor());
        const HapticImpulse sent = rig.left.Interactor()->RecentImpulses().at(0);
        EXPECT_FLOAT_EQ(sent.amplitude, expected.amplitude) << headset;
        EXPECT_FLOAT_EQ(sent.duration, expected.duration) << headset;
    }
}

} // namespace
} // namespace Zelvo::Testing
