/*
 * Checks the helpers around form input: text rules, focus movement, selection, scrolling, click
 * sounds and generated event wiring. Most tests describe a small scene in YAML, act on it through
 * simulated input or a direct call, and compare the resulting text, selection or event counts.
 * Assets and templates are added before the scene that names them. Components often meet only
 * through shared assets, such as a string variable or an Enter event, so a test can raise or read
 * the asset instead of reaching into the component.
 */
#include "UiKitTest.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Sounds.h"
#include "support/TestRig.h"
#include "ui/forms/InputFieldRules.h"
#include "ui/forms/StringFormatChecker.h"
#include "ui/wiring/ButtonClickSoundSetter.h"
#include "ui/wiring/ToggleEventsWiringWizard.h"

namespace Zelvo::Testing {
namespace {

using namespace Interfaces;
using namespace Utils;
using Forms = UiKitTest;

// Correcting and judging are separate steps: the tidying functions return a new text and don't
// promise that it is valid.
TEST(TextRules, JudgeAndTidyAddressesAndCompanyNames) {
    EXPECT_TRUE(EmailStringFormatValidator::IsValidEmail("año@x.co.uk"));
    // Each address breaks one rule, among them a missing dot in the domain, an empty part on
    // either side, and a second "@". The last one guards against a pattern whose end anchor also
    // matches before a final line break.
    for (const char* address : {"", "a@b", "a b@c.d", "@b.c", "a@b.", "a@b@c.d", "a@b.c\n"}) {
        EXPECT_FALSE(EmailStringFormatValidator::IsValidEmail(address)) << address;
    }
    // The outer spaces go, the first "@" stays while later ones are dropped, and the run of dots
    // shrinks to one.
    EXPECT_EQ(EmailStringFormatValidator::RemoveInvalidDuplicates(" a@@b@c...d "), "a@bc.d");
    // A run of white space becomes one space, but a single tab is not a run and stays.
    EXPECT_EQ(StringFormatValidator::RemoveExtraSpaces("a \t b\tc"), "a b\tc");
    // The rule looks at the ending alone, so "CASAS" is split before "SAS" although it could be
    // one word. "SxLx" shows that the dots of "S.L." stand for real dots and not for any
    // character.
    for (const auto& [name, spaced] : {std::pair{"AcmeS.L.", "Acme S.L."},
                                       {"Acme Ltd.", "Acme Ltd."},
                                       {"AcmeInc.", "Acme Inc."},
                                       {"CASAS", "CA SAS"},
                                       {"SxLx", "SxLx"}}) {
        EXPECT_EQ(StringFormatValidator::AutoAddSpaceBeforeCompanySuffix(name), spaced);
    }
}

TEST_F(Forms, TheCheckerSkipsIncompleteEntriesAndGoesOn) {
    app.AddAssets(R"(
        Mail: { StringVariable: { _value: " a@@b..c" } }
        Email: EmailStringFormatValidator
    )");
    // The first entry lacks a variable and the second lacks validators; only the third can be
    // worked on. Standing last, it also proves that the loop doesn't stop at an incomplete entry.
    Show(R"(
        - name: Form
          components:
            - StringFormatChecker:
                stringsToFormat:
                  - { formatValidators: [asset:Email] }
                  - { stringVariable: asset:Mail }
                  - { stringVariable: asset:Mail, formatValidators: [asset:Email] }
    )");
    const auto checker = app.Get<StringFormatChecker>("Form");
    Spy valid(checker->stringsToFormat->back().onStringFormatValid);
    Spy notValid(checker->stringsToFormat->back().onStringFormatNotValid);
    checker->ValidateStringsToFormat();
    checker->AutoFixStringFormat();
    checker->ValidateStringsToFormat();
    EXPECT_EQ(app.GetAsset<StringVariable>("Mail")->Text(), "a@b.c");
    EXPECT_EQ(notValid.Count(), 1);
    EXPECT_EQ(valid.Count(), 1);
    // One message for each of the three calls, since fixing checks the entries just as validating
    // does.
    EXPECT_EQ(app.Logged("String Variable is not assigned."), 3);
    EXPECT_EQ(app.Logged("Format Validator is not assigned."), 3);
}

TEST_F(Forms, EnterCorrectsAndJudgesEachFieldByItsType) {
    app.AddAssets("{ Enter: ScriptableEvent, Focused: TransformVariable }");
    app.AddTemplate("Checked", R"(
        parameters: { type: None, text: "" }
        components:
          - InputField: { text: $text }
          - InputFieldFormatChecker:
              { inputFieldType: $type, checkOnEnterKeyPressed: true, OnEnterKeyPressed: asset:Enter, currentFocusedInputField: asset:Focused }
    )");
    Show(R"(
        - { name: Mail, template: Checked, with: { type: Email, text: " a@@b" } }
        - { name: Company, template: Checked, with: { type: Company, text: "Big  AcmeSL" } }
    )");
    Spy refused(app.Get<InputFieldFormatChecker>("Mail")->onNotValidInput);
    Spy accepted(app.Get<InputFieldFormatChecker>("Company")->onValidInput);
    // A single event reaches both fields, though neither was clicked. The text is corrected before
    // it is judged: " a@@b" becomes "a@b", which is still refused for want of a dot, while "Big
    // AcmeSL" loses a space and then gains one before "SL".
    app.GetAsset<ScriptableEvent>("Enter")->Raise(nullptr);
    EXPECT_EQ(Field("Mail")->GetText(), "a@b");
    EXPECT_EQ(Field("Company")->GetText(), "Big Acme SL");
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_EQ(accepted.Count(), 1);
}

TEST_F(Forms, CaseIsConvertedAsTheTextChanges) {
    app.AddAssets("Code: StringVariable");
    Show(R"(
        - name: Name
          template: Field
          components:
            - InputTextCaseConverter: { _input: ., toCase: ToTitleCase }
            - StringVaribleTextCaseConverter: { _stringVariable: asset:Code, allowMultipleSpaces: true }
    )");
    // The double space is reduced here because the field's converter doesn't allow several, unlike
    // the variable's below. The accented initials show that capitals aren't limited to ASCII.
    UiDriver::Fill("Name", "ana  ñúñez");
    EXPECT_EQ(Field("Name")->GetText(), "Ana Ñúñez");
    app.GetAsset<StringVariable>("Code")->SetValue("a  ñ");
    EXPECT_EQ(app.GetAsset<StringVariable>("Code")->Text(), "A  Ñ");
}

TEST_F(Forms, TabGoesStraightToTheChosenNeighbourAndEnterSubmits) {
    Show(R"(
        - { name: First, template: Field, components: [InputTabNavigation: { _nextInputField: ../Second, _submitButton: ../Send }] }
        - { name: Skipped, template: Field }
        - { name: Second, template: Field, components: [InputTabNavigation: { _nextInputField: ../Third, _prevInputField: ../First }] }
        - { name: Third, template: Field }
        - { name: Send, template: Toggle }
    )");
    // Watches for a selection that merely passes through: the final selection alone wouldn't
    // reveal a detour over the next field in the scene.
    Spy skipped(Field("Skipped")->OnSelected);
    const auto selectedAfter = [&](Key key, Key modifier = Key::None) {
        UiDriver::Press(key, modifier);
        app.Step(2);
        return NameOf(EventSystem::Current().Selected());
    };
    UiDriver::Click("First");
    EXPECT_EQ(selectedAfter(Key::Tab), "Second");
    EXPECT_EQ(selectedAfter(Key::Tab, Key::LeftShift), "First");
    EXPECT_EQ(skipped.Count(), 0);
    // Enter leaves the selection where it is and works the button named by the selected field.
    // Send is a toggle so that being submitted leaves a state to check.
    EXPECT_EQ(selectedAfter(Key::Enter), "First");
    EXPECT_TRUE(IsOn("Send"));
}

TEST_F(Forms, TheFormNavigatorMovesDownOneControlAtATime) {
    Show(R"(
        - { name: First, template: Field, components: [FormNavigationController] }
        - { name: Second, components: [Rectangle: { height: 40 }, PlainInputField] }
        - { name: Third, template: Field }
    )");
    UiDriver::Click("First");
    // Tab and Enter both move on by one, and at the last control Enter stays there instead of
    // wrapping round to the first. The navigator sits on the first field alone, yet serves the
    // later ones and a plain input field too.
    for (const auto& [key, next] : {std::pair{Key::Tab, "Second"}, {Key::Enter, "Third"}, {Key::Enter, "Third"}}) {
        UiDriver::Press(key);
        app.Step(2);
        EXPECT_TRUE(Field(next)->IsFocused()) << next;
    }
}

TEST_F(Forms, DraggingPastTheStartOfATextSelectsUpToIt) {
    Show(R"(
        - { name: Eye, tag: MainCamera, components: [Camera] }
        - name: Name
          template: Field
          components: [InputField: { text: Ana }, TextCaretAndSelectionFixer: { tolerance: 15 }]
    )");
    UiDriver::Drag("Name", {-628, 0}); // ends behind the "A", but within the tolerance
    // The drag by itself leaves out the "A"; the fixer widens the selection only in the next
    // frame, so both states are checked.
    EXPECT_EQ(Field("Name")->SelectedText(), "na");
    app.Step();
    EXPECT_EQ(Field("Name")->SelectedText(), "Ana");
}

TEST_F(Forms, AThumbstickScrollsOnlyWhileAPointerIsOverTheList) {
    TestRig rig(app);
    Show(R"(
        - { name: Rig, template: Rig }
        - { name: Elsewhere, template: Button }
        - name: List
          components:
            - Rectangle: { height: 100 }
            - Scrollbar: { vertical: true }
            - ThumbstickScrollListener:
                ScrollActionProperty: { type: Value, bindings: ["<XRController>{RightHand}/{Primary2DAxis}"] }
                VerticalScrollbar: .
    )");
    const auto bar = app.Get<Scrollbar>("List");
    rig.right.SetStick({0, 1});
    EXPECT_EQ(bar->Value(), 0);
    // The stick is still held up from before, so bringing the pointer over the list is enough to
    // start scrolling.
    UiDriver::Hover("List");
    app.Step(2);
    EXPECT_EQ(bar->Value(), 1);
    UiDriver::Hover("Elsewhere");
    rig.right.SetStick({0, -1});
    // Had the stick still counted, pulling it down would have moved the bar away from 1.
    EXPECT_EQ(bar->Value(), 1);
}

TEST_F(Forms, EveryControlThatCanBeWorkedSounds) {
    AddSound(app, "Click", 1);
    Show(R"(
        - name: Form
          components: [VerticalLayout, AudioSource, ButtonClickSoundSetter: { source: ., clip: asset:Click }]
          children:
            - { name: Button, template: Button }
            - { name: Toggle, template: Toggle }
            - { name: Field, template: Field }
            - { name: Locked, template: Toggle, components: [Toggle: { interactable: false }] }
            - { name: Off, template: Toggle, components: [Toggle: { enabled: false }] }
            - name: Group
              components: [Rectangle: { height: 80 }, VerticalLayout, CanvasGroup: { interactable: false }]
              children:
                - { name: Grouped, template: Toggle }
                - { name: Sliding, components: [Rectangle: { height: 40 }, Slider] }
    )");
    app.Get<UI::ButtonClickSoundSetter>("Form")->SetSound();
    const auto source = app.Get<AudioSource>("Form");
    for (const std::string control : {"Button", "Toggle", "Field", "Locked", "Grouped", "Sliding", "Off"}) {
        // Without this, the sound of the previous control could still be playing and make a silent
        // one pass for a sounding one.
        source->Stop();
        if (control == "Off") {
            // A pointer passes through a control that is switched off, but its relay still hears what reaches it.
            app.Get<UI::OnPointerClickBroadcaster>(control)->OnPointerClick({});
        } else {
            UiDriver::Click(control);
        }
        // "Locked" is barred by its own setting, while "Grouped" and "Sliding" are barred only by
        // the CanvasGroup above them, so the sound has to respect both.
        EXPECT_EQ(source->IsPlaying(), control == "Button" || control == "Toggle" || control == "Field") << control;
    }
    // Listening for the click must not keep it from the control itself.
    EXPECT_TRUE(IsOn("Toggle"));
}

TEST_F(Forms, TheWizardReportsWiringThatIsNoLongerAsGenerated) {
    Show(R"(
        - name: Sound
          template: Toggle
          components: [Toggle: { OnValueChanged: [{ target: //OnSound, call: ToggleEvents.HandleValueChange }] }]
        - { name: Start, template: Button }
        - name: Actions
          components:
            - ToggleEventsWiringWizard:
                _hierarchyRoot: ..
                _actionsContainer: .
                _toggleWirings: [{ toggle: //Sound, toggleEventsObject: OnSound }, { toggleEventsObject: OnGone }]
                _buttonWirings: [{ button: //Start, eventExecutionObject: OnStart }]
          children:
            - { name: OnSound, components: [ToggleEvents] }
            - { name: OnGone }
            - { name: OnStart, components: [EventExecution] }
            - { name: Stray }
    )");
    // The report lists toggles, then buttons, then children that no list mentions, one per line.
    // "Sound" still calls its object and is left out. An entry without a toggle counts as one
    // whose toggle was removed; "Start" has no click listener, so its link to "OnStart" is
    // missing.
    EXPECT_EQ(app.Get<UI::ToggleEventsWiringWizard>("Actions")->BuildValidationReport(),
              "OnGone: el Toggle original fue eliminado tras la generación\n"
              "Start: no referencia a OnStart (recableado manual o componente eliminado)\n"
              "Stray: hijo de Actions Container no registrado en las listas internas");
}

} // namespace
} // namespace Zelvo::Testing
