/*
 * Exercises the hub's small widgets, each in a scene of its own that is written as text. Assets
 * and templates that a scene refers to are added before it is loaded. Clicks, a pointed ray or
 * direct calls then drive the widget, and spies, texts, sprites or animator states show the
 * outcome. Many expectations are running totals or depend on what earlier steps left behind, so
 * the order of steps within a test matters.
 */
#include "engine/ui/events/UiDriver.h"
#include "hub/RegisterTypes.h"
#include "hub/simulations/SimulationViewContent.h"
#include "hub/widgets/PointerRelays.h"
#include "hub/widgets/ToggleSelectionFixer.h"
#include "hub/widgets/VariableWatchers.h"
#include "hub/widgets/WidgetSetters.h"
#include "support/TestRig.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using namespace Hub;

struct HubWidgets : testing::Test {
    TestApp app{{Hub::RegisterTypes}};
};

TEST_F(HubWidgets, AToggleIsRelayedOnlyWhileItsSubscriberIsEnabled) {
    app.Load("[{ name: It, components: [Toggle, ToggleSubscriber: { toggle: . }] }]");
    const auto subscriber = app.Get<ToggleSubscriber>("It");
    std::string heard;
    const Spy click(subscriber->OnToggleClick, [&] { heard += "click "; });
    const Spy on(subscriber->OnToggleOn, [&] { heard += "on "; });
    const Spy off(subscriber->OnToggleOff, [&] { heard += "off "; });
    // The toggle flips on every click, heard or not: on, off, then on and off unheard while the
    // subscriber is disabled, so the fifth click turns it on again. The click itself is reported
    // before the new value.
    for (const bool isEnabled : {true, true, false, false, true}) {
        subscriber->SetEnabled(isEnabled);
        app.Get<Toggle>("It")->Click();
    }
    EXPECT_EQ(heard, "click on click off click on ");
}

TEST_F(HubWidgets, OnlyAPressThatLastsIsALongOneAndOnlyOnce) {
    app.Load("[{ name: It, components: [Canvas, Image, LongPressDetector] }]");
    const auto detector = app.Get<LongPressDetector>("It");
    const Spy pressed(detector->longPressDetectedEvent);
    // The 2 seconds after this short click would bring out a timer that the release had failed to
    // stop.
    UiDriver::Click("It");
    app.RunFor(2);
    detector->OnPointerDown({});
    // Exactly one second is not yet long enough; the next frame passes the limit. Holding on for 3
    // more seconds must not report the same press again.
    app.RunFor(1);
    EXPECT_EQ(pressed.Count(), 0);
    app.Step();
    EXPECT_EQ(pressed.Count(), 1);
    app.RunFor(3);
    EXPECT_EQ(pressed.Count(), 1);
}

TEST_F(HubWidgets, ARayReportsComingOntoTheUiAndOntoAControl) {
    TestRig rig(app);
    app.Load(R"(
        - name: Rig
          template: Rig
          with:
            right:
              - PointerInteractor:
                  handedness: Right
                  UiHoverEntered: [{ target: /Panel, call: PointerUISelectableDetector.OnUIHoverEntered }]
              - PointerUiHitDetector
        - name: Panel
          position: [0, 5, 2]
          scale: [0.001, 0.001, 0.001]
          components: [Canvas: { space: World }, Image, PointerUISelectableDetector]
          children:
            - name: Control
              components: [Rectangle: { width: 100, height: 100 }, Button]
              children: [{ name: Icon, components: [Image] }]
    )");
    const auto detector = app.Get<PointerUiHitDetector>("Rig/Right");
    const Spy hits(detector->onHitValidEvent), misses(detector->onHitInvalidEvent);
    const Spy controls(app.Get<PointerUISelectableDetector>("Panel")->OnSelectableDetected);
    // Steps a few frames so that a moved ray takes effect, then returns the totals so far in the
    // order misses, hits, controls.
    const auto counts = [&] {
        app.Step(3);
        return std::vector{misses.Count(), hits.Count(), controls.Count()};
    };
    // A miss is reported at the start, although no hit came before it, so listeners learn the
    // first state without waiting for a change.
    EXPECT_THAT(counts(), ElementsAre(1, 0, 0));
    // At a scale of 0.001 the control's 100 units are 0.1 wide, so a point 0.3 to the side lies
    // beside it but still on the panel: a hit without a control.
    rig.right.PointAt(Vector3(0.3f, 5, 2));
    EXPECT_THAT(counts(), ElementsAre(1, 1, 0));
    // Going from the bare panel to the control does not leave the UI, so the hits stay at 1 and
    // only the control is new.
    rig.right.PointAt("Panel");
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
    rig.right.PointAt(Vector3(0, 0, -2));
    EXPECT_THAT(counts(), ElementsAre(2, 1, 1));
}

TEST_F(HubWidgets, AnAnimatedToggleLooksLikeItsValueWhileItsAnimatorRuns) {
    app.AddAssets(R"(
        Looks:
          AnimatorController:
            layers:
              - states: { Plain: null, Lit: null }
                transitions: [{ to: Lit, trigger: Selected }, { to: Plain, trigger: Normal }]
    )");
    app.Load(R"(
        - name: It
          components: [Toggle: { isOn: true }, Animator: { controller: asset:Looks }, ToggleSelectionFixer]
    )");
    const auto animator = app.Get<Animator>("It");
    // Nothing has been clicked yet, so Lit has to come from the value that the toggle was loaded
    // with.
    app.Step();
    EXPECT_EQ(animator->StateName(), "Lit");
    app.Get<Toggle>("It")->Click();
    app.Step();
    EXPECT_EQ(animator->StateName(), "Plain");

    // With its animator switched off, a forced selection has to leave the parameter unset.
    animator->SetEnabled(false);
    app.Get<ToggleSelectionFixer>("It")->ForceToggleSelect();
    EXPECT_FALSE(animator->GetBool("ToggleSelected"));
}

TEST_F(HubWidgets, EachTextOfAGrowingListGetsOneRow) {
    app.AddAssets("Lines: { StringList: { _value: [a, b, c] } }");
    app.AddTemplate("Row", "children: [{ name: Label, components: [Text] }]");
    // The two children already present stand for the first two texts, a and b, so the first step
    // adds a row for c alone and AddItem one for d. A and B have no Text, which is why the rows
    // read "cd" and not more.
    app.Load(R"(
        - name: Log
          components: [StringListLogger: { logger: asset:Lines, logContentParent: ., logTemplate: template:Row }]
          children: [{ name: A }, { name: B }]
    )");
    app.Step();
    app.GetAsset<StringList>("Lines")->AddItem("d");
    std::string rows;
    for (const Ref<Text>& row : app.Find("Log")->GetComponentsInChildren<Text>()) rows += row->GetText();
    EXPECT_EQ(rows, "cd");
}

TEST_F(HubWidgets, TheGalleryFeaturesTheChosenThumbnailAndGoesBackToTheFirst) {
    app.AddAssets("{ One: Sprite, Two: Sprite }");
    app.Load(R"(
        - name: Gallery
          components:
            - Image
            - ToggleGroup
            - SimulationViewImagesLoader: { imageComponentList: [A, B], toggleComponentList: [A, B], featuredImage: . }
          children:
            - { name: A, components: [Image: { sprite: asset:One }, Toggle: { group: .. }] }
            - { name: B, components: [Image: { sprite: asset:Two }, Toggle: { group: .. }] }
    )");
    const auto featured = [&] { return NameOf(app.Get<Image>("Gallery")->OverrideSprite()); };
    EXPECT_EQ(featured(), "One");
    app.Get<Toggle>("B")->Click();
    EXPECT_EQ(featured(), "Two");
    // Hiding and showing the gallery must reset the choice to the first picture, although B was
    // chosen before.
    app.Find("Gallery")->SetActive(false);
    app.Find("Gallery")->SetActive(true);
    EXPECT_EQ(featured(), "One");
    // This click works only if the reset also reached the toggles. Had B stayed on, pressing it
    // again would change nothing in its group and the picture would remain One.
    app.Get<Toggle>("B")->Click();
    EXPECT_EQ(featured(), "Two");
}

TEST_F(HubWidgets, AVariablesAssetIsComparedAndPassedOnAsAKey) {
    app.AddAssets(R"(
        { Key: StringVariable, Holder: AssetObjectVariable, Same: ScriptableEvent, Other: ScriptableEvent,
          Dictionary: StringDictionary }
    )");
    app.Load(R"(
        - name: It
          components:
            - Text
            - ScriptableTranslatableText: { _translationDictionary: asset:Dictionary }
            - VariableContentToTranslatableTextSetter: { destinationTextField: ., translatableVariableContainer: asset:Holder }
            - CheckAssetObjectVariableWithAssetObject:
                _assetObjectVariable: asset:Holder
                _assetObjectToCompare: asset:Key
                _onTrueEvent: asset:Same
                _onFalseEvent: asset:Other
    )");
    // The first pair gives the list its type, to which the braced second one with its null is
    // converted. Holding Key equals the asset compared with and raises Same; holding nothing
    // differs from it and raises Other. Each event is raised in one round only, so its total is 1.
    for (const auto& [held, answer] : {std::pair(app.GetAsset<Asset>("Key"), "Same"), {nullptr, "Other"}}) {
        app.GetAsset<AssetObjectVariable>("Holder")->SetValue(held);
        app.Get<CheckAssetObjectVariableWithAssetObject>("It")->Check();
        app.Get<VariableContentToTranslatableTextSetter>("It")->SetVariable();
        EXPECT_EQ(app.GetAsset<ScriptableEvent>(answer)->TimesRaised(), 1);
        // In the second round the null has to be passed on too, replacing the key that the first
        // round set.
        EXPECT_EQ(app.Get<Localization::ScriptableTranslatableText>("It")->TranslationKey(), held);
    }
}

} // namespace
} // namespace Zelvo::Testing
