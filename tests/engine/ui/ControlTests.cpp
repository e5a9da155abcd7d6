/*
 * Builds small scenes from text, acts on them as a user would and checks how controls look, which
 * events they raise and what they refuse. UiDriver performs whole gestures and throws when its
 * target cannot be reached, while direct calls to EventSystem split a gesture where a test must
 * look in between. A Spy attached to an event counts its calls and keeps their values, so it has
 * to exist before the action it watches. What depends on a new frame, such as Tab moving the
 * selection, needs a step before it is checked.
 */
#include "engine/ui/Gui.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Canvas.h"
#include "engine/ui/drawing/Image.h"

namespace Zelvo::Testing {
namespace {

using Controls = UiTest;
using testing::ThrowsMessage;

// Off stands between A and B so that moving from one to the other has to skip a button that is not
// interactable. Popup starts inactive and covers the menu once a test activates it.
constexpr const char* Menu = R"(
    - name: Menu
      components: [CanvasGroup, VerticalLayout]
      children:
        - name: A
          components: [{ Rectangle: { height: 50 } }, { Image: { color: "#203040" } }, Button]
          children: [{ name: Label, components: [{ Text: { text: A } }] }]
        - { name: Off, components: [{ Rectangle: { height: 50 } }, { Button: { interactable: false } }] }
        - { name: B, components: [{ Rectangle: { height: 50 } }, Button] }
    - name: Popup
      active: false
      components: [Image]
      children: [{ name: Ok, components: [{ Rectangle: { width: 80, height: 40 } }, Button] }]
)";

TEST_F(Controls, AButtonShowsItsStateAndClicksOnlyWhenReleasedOnIt) {
    Show(Menu);
    EventSystem& events = EventSystem::Current();
    Spy clicks(app.Get<Button>("A")->OnClick);
    // Asks for the shown colour anew at each call, so the same lambda serves before and after a
    // change of state.
    const auto brightness = [&] { return app.Get<Image>("A")->ShownColor().r; };
    const float normal = brightness();

    UiDriver::Hover("A");
    const float hovered = brightness();
    events.PressPointer();
    EXPECT_GT(hovered, normal);
    EXPECT_GT(brightness(), hovered);

    // The press began on A, so a release over B clicks neither and returns A to its normal colour.
    UiDriver::Hover("B");
    events.ReleasePointer();
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_EQ(brightness(), normal);

    // The label is a child of the button, and a click that lands on it counts for the button.
    UiDriver::Click("A/Label");
    EXPECT_EQ(clicks.Count(), 1);
    app.Find("Popup")->SetActive(true);
    // The pointer does not move here, so the step itself has to find out that something else now
    // lies under it.
    app.Step();
    EXPECT_EQ(brightness(), normal) << "covered under a resting pointer";
}

TEST_F(Controls, WhatIsHiddenCoveredOrLockedTakesNoClick) {
    Show(Menu);
    const auto group = app.Get<CanvasGroup>("Menu");
    Spy clicks(app.Get<Button>("A")->OnClick);
    const auto click = [] { UiDriver::Click("A"); };

    group->SetInteractable(false);
    // The locked button can still be reached, so the driver does not throw; the click simply has
    // no effect, which the count at the end confirms.
    click();
    EXPECT_LT(app.Get<Rectangle>("A")->GetView().alpha, 0.5f);
    group->SetInteractable(true);

    group->SetAlpha(-3);
    // An alpha below the range is clamped to 0, and a group at 0 counts as hidden.
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_THAT(click, ThrowsMessage<UiDriver::Unreachable>(HasSubstr("hidden")));
    group->SetAlpha(1);

    app.Find("Popup")->SetActive(true);
    EXPECT_THAT(click, ThrowsMessage<UiDriver::Unreachable>(HasSubstr("covered by '/Canvas/Popup'")));
    // With its canvas disabled even the topmost button is out of reach. A name that no object
    // bears gives false as well, without throwing.
    app.Get<Canvas>("Canvas")->SetEnabled(false);
    EXPECT_FALSE(UiDriver::CanReach("Ok"));
    EXPECT_FALSE(UiDriver::CanReach("Nothing"));
    EXPECT_EQ(clicks.Count(), 0);
}

TEST_F(Controls, AListenerMayFailOrDestroyItsButton) {
    Show(Menu);
    Spy failing(app.Get<Button>("A")->OnClick, [] { throw std::runtime_error("broken"); });
    // Destroys the whole menu, the clicked button included, while that button is still raising its
    // event.
    Spy destroying(app.Get<Button>("B")->OnClick, [&] { DestroyNow(app.Find("Menu")); });
    UiDriver::Click("A");
    UiDriver::Click("B");
    app.Step(2);
    // The exception from the first listener was caught and logged, and the second click went
    // through all the same.
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(HasSubstr("broken")));
    // Neither the selection nor the pointer's target may go on naming a destroyed object.
    EXPECT_FALSE(EventSystem::Current().Selected());
    EXPECT_FALSE(EventSystem::Current().TargetOf());
}

TEST_F(Controls, TabVisitsWhatCanBeReachedUnlessAComponentMovedTheSelection) {
    Show(Menu);
    // Steps after the key press because Tab moves the selection during the frame.
    const auto tab = [&](Key modifier = Key::None) {
        UiDriver::Press(Key::Tab, modifier);
        app.Step();
        return NameOf(EventSystem::Current().Selected());
    };
    EXPECT_EQ(tab(), "A");
    EXPECT_EQ(tab(), "B");
    EXPECT_EQ(tab(Key::LeftShift), "A");
    EXPECT_EQ(NameOf(app.Get<Button>("A")->FindSelectableBelow()), "B");
    // The search downwards stops at the last button and does not wrap round.
    EXPECT_FALSE(app.Get<Button>("B")->FindSelectableBelow());

    UiDriver::Press(Key::Tab);
    EXPECT_TRUE(Keys::Current().WentDown(Key::Tab));
    // Selecting before the frame runs overrides the pending Tab, which would otherwise move on
    // from B.
    app.Get<Button>("B")->Select();
    app.Step();
    EXPECT_EQ(NameOf(EventSystem::Current().Selected()), "B");
    // A key counts as having gone down for one frame only.
    EXPECT_FALSE(Keys::Current().WentDown(Key::Tab));

    Spy clicks(app.Get<Button>("B")->OnClick);
    UiDriver::Press(Key::Enter);
    app.Find("Popup")->SetActive(true);
    // The popup now covers B, so the second Enter does not click it although B is still selected.
    UiDriver::Press(Key::Enter);
    EXPECT_EQ(clicks.Count(), 1) << "not through the popup";
    EXPECT_EQ(tab(), "Ok");
    // Ok is the one button left within reach, so Tab comes back to it.
    EXPECT_EQ(tab(), "Ok");
}

TEST_F(Controls, AToggleGroupKeepsOneOnWhileItIsEnabled) {
    Show(R"(
        - name: Group
          components: [ToggleGroup, HorizontalLayout]
          children:
            - { name: A, components: [{ Rectangle: { flex: 1 } }, { Toggle: { group: .., whenOn: Tick } }], children: [{ name: Tick }] }
            - { name: B, components: [{ Rectangle: { flex: 1 } }, { Toggle: { group: .. } }] }
    )");
    const auto a = app.Get<Toggle>("A"), b = app.Get<Toggle>("B");
    Spy aChanges(a->OnValueChanged), bChanges(b->OnValueChanged);
    EXPECT_FALSE(app.Get<ToggleGroup>("Group")->ActiveToggle());

    UiDriver::Click(a);
    // Clicking the toggle that is on leaves it on and raises no event, since the group keeps one
    // on.
    UiDriver::Click(a);
    EXPECT_TRUE(app.Find("Tick")->IsActiveSelf());
    UiDriver::Click(b);
    EXPECT_FALSE(app.Find("Tick")->IsActiveSelf());
    // The group switches B off silently too: the values of B below hold no false for this moment.
    a->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b->IsOn());

    app.Get<ToggleGroup>("Group")->SetEnabled(false);
    // With the group disabled both may be on, and B may be switched off again.
    b->SetIsOn(true);
    EXPECT_TRUE(a->IsOn());
    b->SetIsOn(false);
    EXPECT_THAT(aChanges.Values(), ElementsAre(true, false));
    EXPECT_THAT(bChanges.Values(), ElementsAre(true, true, false));
}

TEST_F(Controls, ASliderFollowsPointerAndKeysWithinItsRange) {
    Show(R"(
        - name: Slider
          components:
            - Rectangle: { anchor: TopLeft, width: 200, height: 20 }
            - Slider: { minValue: 10, maxValue: 20, wholeNumbers: true, fill: Fill, handle: Knob }
          children:
            - { name: Fill, components: [Rectangle] }
            - { name: Knob, components: [{ Rectangle: { width: 10 } }] }
    )");
    const auto slider = app.Get<Slider>("Slider");
    Spy changes(slider->OnValueChanged);
    // The press in the middle of the 200 wide slider gives 15, and the drag far beyond its end
    // stops at 20.
    UiDriver::Drag(slider, {900, 0});
    // Already at the maximum, so this key raises no event; the next one gives 19.
    UiDriver::Press(Key::RightArrow);
    UiDriver::Press(Key::LeftArrow);
    // Rounds to 15 without an event. That is half of the range from 10 to 20, so the fill covers
    // 100 of 200 and the knob is centred there.
    slider->SetValueWithoutNotify(14.6f);
    EXPECT_THAT(changes.Values(), ElementsAre(15, 20, 19));
    EXPECT_EQ(AreaOf("Fill").size.x, 100);
    EXPECT_EQ(AreaOf("Knob").Center().x, 100);
}

TEST_F(Controls, ACrossFadeChangesTheRenderedAlphaOnly) {
    Show("- { name: It, components: [Image] }");
    const auto image = app.Get<Image>("It");
    image->CrossFadeAlpha(0, 1);
    app.RunFor(0.25f);
    // A quarter of the way from 1 to 0. The colour that was set keeps its own alpha.
    EXPECT_FLOAT_EQ(image->ShownColor().a, 0.75f);
    EXPECT_EQ(image->GetColor().a, 1);
    image->Owner().SetActive(false);
    // Deactivating the image in mid-fade takes it straight to the target.
    EXPECT_EQ(image->RenderedAlpha(), 0);
}

TEST_F(Controls, ATrackedPointerClicksAPanelInTheWorldFromTheFront) {
    app.Load(R"(
        - name: Panel
          position: [0, 1, 2]
          scale: [0.01, 0.01, 0.01]
          components: [{ Canvas: { space: World, referenceSize: [200, 100] } }]
          children: [{ name: Ok, components: [{ Rectangle: { anchor: TopRight, width: 50, height: 50 } }, Button] }]
    )");
    Compositor& compositor = Compositor::Current();
    // At this scale the panel measures 2 by 1 around (0, 1), so the button spans x 0.5 to 1 and y
    // 1 to 1.5. This ray passes below it and hits nothing.
    EXPECT_FALSE(compositor.Raycast({{0.75f, 0.75f, 0}}));
    // Comes from behind the panel, which only takes hits from the front.
    EXPECT_FALSE(compositor.Raycast({{0.75f, 1.25f, 4}, {0, 0, -1}}));
    // The panel is 2 away, beyond the limit of 1.5.
    EXPECT_FALSE(compositor.Raycast({{0.75f, 1.25f, 0}}, 1.5f));
    const auto hit = compositor.Raycast({{0.75f, 1.25f, 0}});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vector3(0.75f, 1.25f, 2)));
    EXPECT_THAT(hit->normal, IsNear(Vector3(0, 0, -1)));

    Spy clicks(app.Get<Button>("Ok")->OnClick);
    EventSystem& events = EventSystem::Current();
    events.AimPointer(1, hit->object, hit->screenPosition, {});
    events.PressPointer(1);
    events.ReleasePointer(1);
    // This second press ends with the pointer's removal, which releases the button without a
    // click.
    events.PressPointer(1);
    events.RemovePointer(1);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_FALSE(app.Get<Button>("Ok")->IsPressed());
}

class DeveloperPanel : public Component {
public:
    int presses = 0;

private:
    void OnGui() override {
        Gui& gui = Gui::Current();
        gui.Space(10);
        gui.BeginRow();
        gui.Button("Other", Vector2(100, 30));
        // The button's answer is added to the count, and the label drawn after it in the same pass
        // shows the new number.
        presses += gui.Button("Count", Vector2(100, 30));
        gui.EndRow();
        gui.Label(std::to_string(presses));
    }
};

TEST_F(Controls, AnImmediateButtonTakesOneClickFromWhatLiesUnderIt) {
    Show(Menu);
    app.Find("Canvas")->AddComponent<DeveloperPanel>();
    Spy clicks(app.Get<Button>("A")->OnClick);
    app.Step();

    const std::vector<GuiControl> controls = Gui::Current().Controls();
    // Only the two buttons and the label are listed; the space and the row merely move them.
    ASSERT_EQ(controls.size(), 3u);
    // The space puts the row at 4 + 10 = 14, and the second button starts after 4 + 100 + 4 = 108.
    // The label follows at 14 + 30 + 4 = 48.
    EXPECT_EQ(controls[1].area, (Area{{108, 14}, {100, 30}}));
    EXPECT_EQ(controls[2].area.corner, Vector2(4, 48));

    EventSystem::Current().MovePointer(controls[1].area.Center());
    EventSystem::Current().PressPointer();
    // Press and release both come before the next frame, so the click must be kept until OnGui
    // runs and then be used up: three steps still count one.
    EventSystem::Current().ReleasePointer();
    app.Step(3);
    EXPECT_EQ(Gui::Current().Controls()[2].text, "1");
    EXPECT_EQ(clicks.Count(), 0);
}

} // namespace
} // namespace Zelvo::Testing
