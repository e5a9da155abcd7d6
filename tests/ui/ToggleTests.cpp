/*
 * Checks animated switches, groups of them, and the small components that tie toggles to
 * variables, counts and other objects. Each scene is wired by its description: a click changes a
 * toggle, its events or a shared variable carry the change on, and the test reads the state at the
 * far end. Animated changes need time to run before they are read, while switches that are hidden
 * or have no duration are read at once.
 */
#include "UiKitTest.h"
#include "ui/toggles/ToggleRelays.h"
#include "ui/toggles/ToggleSwitch.h"

namespace Zelvo::Testing {
namespace {

using namespace Interfaces::Toggles;
using namespace Utils::UI;

class Switches : public UiKitTest {
protected:
    Switches() {
        app.AddTemplate("Switch", R"(
            parameters: { seconds: 0.5 }
            components:
              - Rectangle: { height: 40 }
              - Image
              - Slider
              - ToggleSwitchColorChangeEnhanced:
                  animationDuration: $seconds
                  _imagesToRecolor: [{ image: ., colorOff: "#000000", colorOn: "#ff0000", colorHover: "#00ff00" }]
        )");
    }

    Ref<ToggleSwitchColorChangeEnhanced> Switch(std::string_view name) const {
        return app.Get<ToggleSwitchColorChangeEnhanced>(name);
    }
    float Knob(std::string_view name) const { return app.Get<Slider>(name)->Value(); }
    Color Tint(std::string_view name) const { return app.Get<Image>(name)->GetColor(); }
};

// A quarter of a second is half of the 0.5 seconds, so the knob is near 0.5. From black to red
// only the red channel moves, from 0 to 1, and it has to equal the knob's value along the way.
TEST_F(Switches, SlideAcrossAtAClickWithTheirColours) {
    Show("- { name: Sound, template: Switch }");
    Spy on(Switch("Sound")->onToggleOn);
    UiDriver::Hover("Sound");
    EXPECT_EQ(Tint("Sound").g, 1);
    UiDriver::Click("Sound");
    app.RunFor(0.25f);
    EXPECT_NEAR(Knob("Sound"), 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(Tint("Sound").r, Knob("Sound"));

    // Locking stops clicks but not ForceState. Had the locked click counted, the switch would have
    // turned back. The one onToggleOn comes from the first click, and forcing a switch that is
    // already on adds none.
    Switch("Sound")->ActivateInteraction(false);
    UiDriver::Click("Sound");
    Switch("Sound")->ForceState(true);
    app.RunFor(1);
    EXPECT_EQ(Knob("Sound"), 1);
    EXPECT_EQ(on.Count(), 1);
}

TEST_F(Switches, JumpWhenHiddenOrWithoutADuration) {
    Show(R"(
        - { name: Hidden, template: Switch, active: false }
        - { name: Quick, template: Switch, with: { seconds: 0 } }
    )");
    // No frame runs between forcing the state and reading it, so knob and colour must be at their
    // ends when ForceState returns.
    for (const char* name : {"Hidden", "Quick"}) {
        Switch(name)->ForceState(true);
        EXPECT_EQ(Knob(name), 1) << name;
        EXPECT_EQ(Tint(name).r, 1) << name;
    }
}

TEST_F(Switches, InAGroupAtMostOneIsOn) {
    Show(R"(
        - name: Strict
          components: [VerticalLayout, ToggleSwitchGroupManager: { initialToggleSwitch: B }]
          children: [{ name: A, template: Switch }, { name: B, template: Switch }]
        - name: Lenient
          components: [VerticalLayout, ToggleSwitchGroupManager: { allCanBeToggledOff: true }]
          children: [{ name: C, template: Switch }, { name: D, template: Switch }]
        - { name: Empty, components: [ToggleSwitchGroupManager] }
    )");
    // Lists the switches that are on, across both groups, as in "AC" for A and C.
    const auto thoseOn = [&] {
        std::string names;
        for (const char* name : {"A", "B", "C", "D"}) names += Switch(name)->CurrentValue ? name : "";
        return names;
    };
    EXPECT_EQ(thoseOn(), "B");
    // In Strict a second click on A leaves it on, as one switch has to stay on there. Lenient
    // begins with none: C comes on, D replaces it, and another click on D turns it off. Neither
    // group affects the other.
    for (const auto& [clicked, on] : {std::pair{"A", "A"}, {"A", "A"}, {"C", "AC"}, {"D", "AD"}, {"D", "A"}}) {
        UiDriver::Click(clicked);
        EXPECT_EQ(thoseOn(), on);
    }
}

using Toggles = UiKitTest;

// All three toggles share the variable Agreed and have no direct link. Refuse shows its opposite,
// so a click on it writes false and turns off both Tick and Agree.
TEST_F(Toggles, ShowAndWriteBooleans) {
    app.AddAssets("Agreed: { BoolVariable: { _value: true } }");
    Show(R"(
        - { name: Tick, template: Toggle, components: [SingleBoolToggle: { _boolVariable: asset:Agreed }] }
        - name: Question
          components:
            - VerticalLayout
            - ExclusiveBoolToggle: { _boolVariable: asset:Agreed, _activeToggle: Agree, _inactiveToggle: Refuse }
          children: [{ name: Agree, template: Toggle }, { name: Refuse, template: Toggle }]
    )");
    EXPECT_TRUE(IsOn("Tick") && IsOn("Agree") && !IsOn("Refuse"));
    UiDriver::Click("Refuse");
    EXPECT_FALSE(IsOn("Tick") || IsOn("Agree"));
    UiDriver::Click("Tick");
    EXPECT_TRUE(app.GetAsset<BoolVariable>("Agreed")->Value());
}

// Toggles are numbered from 0 in the order of the children, so two of them allow 0 and 1. The
// starting value 2 fits neither: it is logged and leaves both off. High, the second, shows its
// number 1. The other group matches by name.
TEST_F(Toggles, StandForAnIndexOrAName) {
    app.AddAssets("{ Level: { IntVariable: { _value: 2 } }, Hand: { StringVariable: { _value: Right } } }");
    Show(R"(
        - name: Levels
          components: [VerticalLayout, ExclusiveIntToggle: { _intVariable: asset:Level }]
          children: [{ name: Low, template: Toggle }, { name: High, template: Toggle, components: [Text] }]
        - name: Hands
          components: [VerticalLayout, ExclusiveStringToggle: { _stringVariable: asset:Hand }]
          children: [{ name: Left, template: Toggle }, { name: Right, template: Toggle }]
    )");
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre("Variable value higher than available toggles"));
    EXPECT_FALSE(IsOn("Low") || IsOn("High"));
    EXPECT_EQ(TextOf("High"), "1");
    EXPECT_TRUE(IsOn("Right"));

    for (const char* name : {"High", "Low", "Left"}) UiDriver::Click(name);
    EXPECT_EQ(app.GetAsset<IntVariable>("Level")->Value(), 0);
    EXPECT_EQ(app.GetAsset<StringVariable>("Hand")->Text(), "Left");
    EXPECT_FALSE(IsOn("High") || IsOn("Right"));
}

TEST_F(Toggles, AreCountedAndLockedTogether) {
    Show(R"(
        - name: Terms
          components:
            - VerticalLayout
            - AnyToggleActive
            - RequiredTogglesActive: { _togglesToWatch: [A, B, C], _togglesRequiredOn: 2 }
            - ToggleDisabler: { _toggleParents: [.] }
          children: [{ name: A, template: Toggle }, { name: B, template: Toggle }, { name: C, template: Toggle }]
    )");
    // One string collects the words of four events and so keeps their order. It is declared before
    // the spies and thus outlives them.
    std::string heard;
    const auto any = app.Get<AnyToggleActive>("Terms");
    const auto required = app.Get<RequiredTogglesActive>("Terms");
    Spy first(any->anyToggleActive, [&] { heard += "any "; }), none(any->noneToggleActive, [&] { heard += "none "; });
    Spy few(required->_onNotEnoughTogglesOn, [&] { heard += "few "; });
    Spy enough(required->_onRequiredTogglesOn, [&] { heard += "enough "; });
    // The clicks leave 1, 2, 3, 2, 1 and 0 toggles on. "few" is heard whenever fewer than two are
    // on, "any" only at the first and "none" only when the last goes off. "enough" is heard twice
    // over the three clicks in between, not at each.
    for (const char* name : {"A", "B", "C", "A", "B", "C"}) {
        UiDriver::Click(name);
        app.Step();
    }
    // Once locked, the click on A adds no further word.
    app.Get<ToggleDisabler>("Terms")->DisableInteraction();
    UiDriver::Click("A");
    EXPECT_EQ(heard, "few any enough enough few few none ");
}

// Guided comes on by default, and its events pass the value on, once as it is and once inverted.
// Timed began on, but while Guided is on it is off and locked, and Warning is hidden. Clicking
// Free turns Guided off, which unlocks Timed and shows Warning.
TEST_F(Toggles, TheDefaultComesOnAndItsChangesAreRelayed) {
    Show(R"(
        - name: Tabs
          components: [VerticalLayout, DefaultToggle: { _defaultToggle: Guided }]
          children:
            - { name: Free, template: Toggle }
            - name: Guided
              template: Toggle
              components:
                - Toggle: { OnValueChanged: [call: ToggleEvents.HandleValueChange] }
                - ToggleEvents:
                    onToggleValueChanged: [call: ToggleEnabler.HandleToggleChanged]
                    onToggleValueChangedInvert: [call: SceneObjectEnablerBasedOnToggle.HandleValueChanged]
                - ToggleEnabler: { dependantToggle: //Timed }
                - SceneObjectEnablerBasedOnToggle: { dependentObject: //Warning }
        - { name: Timed, template: Toggle, components: [Toggle: { isOn: true }] }
        - { name: Warning }
    )");
    EXPECT_TRUE(IsOn("Guided"));
    EXPECT_FALSE(IsOn("Timed") || app.Get<Toggle>("Timed")->IsInteractable() || IsShown("Warning"));
    UiDriver::Click("Free");
    EXPECT_TRUE(app.Get<Toggle>("Timed")->IsInteractable() && IsShown("Warning"));
}

} // namespace
} // namespace Zelvo::Testing
