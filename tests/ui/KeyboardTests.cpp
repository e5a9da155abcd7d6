/*
 * Exercises a drawn keyboard that several fields share, together with its suggestions, layouts and
 * copy-and-paste popup. Focusing a field opens the keyboard for it; taps change the keyboard's
 * text, which reaches the field at once or on submission, and the field's own filter decides what
 * stays. Typing also refreshes the suggestions, and submitting may add to the remembered ones.
 * Shared assets carry the focused field and its kind between components. The last test stands
 * apart and checks hover and grab states with a simulated hand.
 */
#include "UiKitTest.h"
#include "base/text/Utf16.h"
#include "engine/ui/events/EventSystem.h"
#include "support/TestRig.h"
#include "ui/forms/InputFieldRules.h"
#include "ui/keyboard/InteractableStatesEvents.h"
#include "ui/keyboard/KeyboardHelpers.h"
#include "ui/keyboard/XRKeyboardDisplayExtended.h"
#include "ui/keyboard/XRKeyboardExtended.h"
#include "ui/keyboard/XRKeyboardKeys.h"
#include "ui/suggestions/XRKeyboardSuggestionsBehaviour.h"

namespace Zelvo::Testing {
namespace {

using namespace Keyboard;

/// Fields that share one keyboard, which has a row of suggestions and the layouts "Letters" and "Symbols".
class KeyboardForm : public UiKitTest {
protected:
    // Later blocks refer to earlier ones: the keyboard template uses the assets, and its layouts
    // use the key template. The keyboard starts inactive, and its layout "Empty" has no object,
    // for the case of a switch that must fail.
    KeyboardForm() {
        app.AddAssets(R"(
            Keys: { KeyMapping: { keys: [a, n, b, x, o, r, g, G, ., "@", م, { label: OK, keyCode: Enter }, { label: Space, keyCode: Space },
                                         { label: Del, keyCode: Backspace, function: asset:DeleteSelected }] } }
            DeleteSelected: DeleteSelectedTextFunction
            Restore: RestoreLastLayoutFunction
            Domains: { StringList: { _value: ["@hotmail.com", "@gmail.com"] } }
            Remembered: StringList
            Focused: TransformVariable
            IsEnterprise: BoolVariable
            IsPassword: BoolVariable
        )");
        app.AddTemplate("Key", "components: [Rectangle: { width: 40, height: 40 }, XRKeyboardKeyExtended, Text]");
        app.AddTemplate("Suggestion", R"(
            components: [Rectangle: { height: 40 }, Button, Text, SuggestionKeyboardObject: { buttonComponent: . }]
        )");
        app.AddTemplate("Keyboard", R"(
            parameters: { onSubmit: null }
            active: false
            components:
              - VerticalLayout
              - XRKeyboardExtended:
                  OnTextSubmitted: $onSubmit
                  keyboardLayouts:
                    - { layoutID: Letters, layoutObject: Letters }
                    - { layoutID: Symbols, layoutObject: Symbols }
                    - { layoutID: Empty }
              - XRKeyboardSuggestionsBehaviour:
                  { suggestionKeyboardObject: template:Suggestion, suggestionParent: Suggestions, xrKeyboard: . }
            children:
              - { name: Suggestions, components: [HorizontalLayout] }
              - name: Letters
                components: [HorizontalLayout, KeyboardLayout: { defaultMapping: asset:Keys, keyTemplate: template:Key }]
              - name: Symbols
                active: false
                template: Key
                components: [XRKeyboardKeyExtended: { key: { label: Back, function: asset:Restore } }]
        )");
        // With live set to false, a field receives its text on submission instead of at each key.
        // hasPoint separates fields that complete the part from "@" onwards from those that deal
        // in whole texts.
        app.AddTemplate("Entry", R"(
            parameters: { type: Standard, isPassword: false, hasPoint: false, live: true }
            components:
              - Rectangle: { height: 40 }
              - InputField: { contentType: $type }
              - InputFieldWhiteSpaceValidator
              - XRKeyboardDisplayExtended: { inputField: ., updateOnKeyPress: $live }
              - XRKeyboardDisplayExtendedConfigurator:
                  passwordFieldFocused: $isPassword
                  currentInputFieldTransform: asset:Focused
                  isEnterpriseKeyboard: asset:IsEnterprise
                  isPasswordFieldFocused: asset:IsPassword
              - KeyboardSuggestionTypeChanger:
                  { suggestionsList: asset:Domains, tempSuggestionList: asset:Remembered, hasIntroduceSuggestionPoint: $hasPoint }
        )");
    }

    void ShowForm(std::string_view onSubmit = "null") {
        // The braces of the YAML are doubled because fmt reads single ones as placeholders; only
        // the last pair, for onSubmit, is filled in.
        Show(fmt::format(R"(
            - name: Mail
              template: Entry
              with: {{ type: EmailAddress, hasPoint: true }}
              components: [InputFieldFormatChecker: {{ currentFocusedInputField: asset:Focused, checkOnUnfocusInputField: true }}]
            - name: Password
              template: Entry
              with: {{ type: Password, isPassword: true }}
              components: [InputFieldTypeSetter: {{ inputField: . }}]
            - {{ name: Name, template: Entry, components: [XRKeyboardDisplayExtended: {{ copyPastePopup: //Popup }}] }}
            - {{ name: Code, template: Entry, with: {{ live: false }} }}
            - {{ name: Host, components: [KeyboardHost: {{ keyboard: //Keyboard }}, KeyboardPositionSupervisor] }}
            - {{ name: Keyboard, template: Keyboard, with: {{ onSubmit: {} }} }}
            - name: Popup
              active: false
              components: [VerticalLayout, CopyPasteBehaviour: {{ copyButton: Copy, pasteButton: Paste, currentInputField: //Name }}]
              children: [{{ name: Copy, template: Button }}, {{ name: Paste, template: Button }}]
        )",
                         onSubmit));
    }

    void Focus(const char* field) {
        UiDriver::Click(field);
        app.Step();
    }
    /// Clicks the key or the suggestion that shows this.
    void Tap(std::string_view label) {
        // Inactive children are left out, so a key of a hidden layout can't be tapped. Labels are
        // compared exactly, as the mapping has both "g" and "G".
        const auto texts = app.Find("Keyboard")->GetComponentsInChildren<Text>();
        const auto found = std::ranges::find(texts, label, [](const Ref<Text>& text) { return text->GetText(); });
        // A fatal assertion ends only this helper; the calling test goes on after it.
        ASSERT_NE(found, texts.end()) << label;
        UiDriver::Click(*found);
        app.Step();
    }
    void TapEach(std::string_view characters) {
        // Goes by UTF-16 unit, which keeps "م" whole although it takes two bytes in UTF-8. A
        // character outside the basic plane would be torn into two halves, so it can't be passed
        // here.
        for (const char16_t unit : ToUtf16(characters)) Tap(ToUtf8(std::u16string(1, unit)));
    }
    std::vector<std::string> Suggestions() const {
        std::vector<std::string> shown;
        // Inactive rows count too, so an empty result means that there are no rows, not that they
        // are hidden.
        for (const Ref<Text>& text : app.Find("Suggestions")->GetComponentsInChildren<Text>(Include::Inactive)) {
            shown.push_back(text->GetText());
        }
        return shown;
    }
    std::vector<std::string> Remembered() const { return app.GetAsset<StringList>("Remembered")->Items(); }
    Ref<XRKeyboardExtended> Keys() const { return app.Get<XRKeyboardExtended>("Keyboard"); }
};

TEST_F(KeyboardForm, CompletesAnAddressLearnsItsDomainAndChecksItOnLeaving) {
    ShowForm();
    Focus("Mail");
    EXPECT_THAT(Suggestions(), IsEmpty());
    // The email field refuses "م", so the text is "ana@" and both domains fit, in the order of
    // their list.
    TapEach("anaم@");
    EXPECT_THAT(Suggestions(), ElementsAre("@hotmail.com", "@gmail.com"));
    Tap("G");
    EXPECT_EQ(Field("Mail")->GetText(), "ana@G");
    // The capital "G" finds "@gmail.com", as the comparison ignores case.
    EXPECT_THAT(Suggestions(), ElementsAre("@gmail.com"));

    Tap("@gmail.com");
    // A completion adds only what is missing: "@G" already covers two characters, so "mail.com" is
    // appended and the typed capital stays.
    EXPECT_EQ(Field("Mail")->GetText(), "ana@Gmail.com");
    EXPECT_THAT(Suggestions(), IsEmpty());

    Field("Mail")->SelectAll();
    TapEach("b@x");
    Tap("OK");
    TapEach(".org");
    Tap("OK");
    Tap("OK");
    EXPECT_THAT(Remembered(), ElementsAre("@x.org"));

    Spy valid(app.Get<Interfaces::InputFieldFormatChecker>("Mail")->onValidInput);
    // Leaving the mail field triggers its check. The keys that follow must reach the password
    // alone, though the keyboard is the same.
    Focus("Password");
    TapEach("ran");
    EXPECT_EQ(valid.Count(), 1);
    EXPECT_TRUE(app.GetAsset<BoolVariable>("IsPassword")->Value());
    EXPECT_EQ(Field("Mail")->GetText(), "b@x.org");
    EXPECT_EQ(Field("Password")->GetText(), "ran");
}

TEST_F(KeyboardForm, APasswordIsNeitherLoggedNorRemembered) {
    ShowForm("[call: XRKeyboardExtended.Close]"); // so the field is gone before the suggestions hear of it
    Focus("Password");
    UiDriver::Type("§ecret §");
    EXPECT_EQ(Field("Password")->GetText(), "§ecret§");
    // The field now shows plain text, so its present content type no longer tells that it held a
    // password; the text must be kept out of the list all the same.
    app.Get<InputFieldTypeSetter>("Password")->SetAsRegularText();
    Tap("OK");
    EXPECT_THAT(Remembered(), IsEmpty());
    // Eight characters were typed and each one is logged as an event, including the refused space,
    // but without the character itself. "§" makes a leak easy to find.
    EXPECT_EQ(app.Logged("Validating character"), 8);
    EXPECT_EQ(app.Logged("§"), 0);

    Focus("Name");
    TapEach("ana");
    Tap("OK");
    // An ordinary field closed in the same way is remembered, so the empty list above is due to
    // the password and not to the closing.
    EXPECT_THAT(Remembered(), ElementsAre("ana"));
}

TEST_F(KeyboardForm, RealAndDrawnKeysShareTheTextAndTheCaret) {
    ShowForm();
    Focus("Mail");
    UiDriver::Type("13");
    UiDriver::Press(Key::LeftArrow);
    UiDriver::Type("م2");
    app.Step();
    TapEach("مab");
    UiDriver::Type("c");
    // The caret stood between "1" and "3". Real and drawn keys then inserted there by turns, and
    // "م" was refused from both without moving the caret.
    EXPECT_EQ(Field("Mail")->GetText(), "12abc3");

    // The selection runs backwards, from 4 to 1, and must be put in order before "2ab" is cut out.
    // With nothing selected afterwards, the same key deletes the "1" before the caret.
    Field("Mail")->SetSelection(4, 1);
    Tap("Del");
    EXPECT_EQ(Field("Mail")->GetText(), "1c3");
    Tap("Del");
    EXPECT_EQ(Field("Mail")->GetText(), "c3");

    Focus("Name");
    Field("Name")->SetCharacterLimit(2);
    TapEach("مab");
    EXPECT_EQ(Field("Name")->GetText(), "مa");
    // A text put in from elsewhere is cut to the limit between characters, not inside one.
    Field("Name")->SetText("a\U0001F600");
    // The emoji takes two UTF-16 units, making three in all. Cutting at two would leave half a
    // pair, so the whole emoji goes.
    EXPECT_EQ(Field("Name")->GetText(), "a");
}

TEST_F(KeyboardForm, DrawnKeysMeetTheFieldsFilterAsRealKeysDo) {
    ShowForm();
    Focus("Mail");
    TapEach("ab");
    Tap("Space");
    UiDriver::Type(" ");
    TapEach("o");
    EXPECT_EQ(Field("Mail")->GetText(), "abo");
    // The keyboard holds a text and a caret of its own. If a refused space stayed in them, the
    // next key would land in the wrong place.
    EXPECT_EQ(Keys()->GetText(), "abo");
    EXPECT_EQ(Keys()->CaretPosition(), 3);

    // A refused key over a selection leaves the text as it was, also when it repeats the selection's last character.
    Focus("Name");
    // SetText isn't filtered for white space, so this text can hold a space that a key could not
    // have entered.
    Field("Name")->SetText("ab c");
    for (const auto [anchor, focus] : {std::pair(0, 2), std::pair(1, 3)}) {
        Field("Name")->SetSelection(anchor, focus);
        Tap("Space");
        EXPECT_EQ(Field("Name")->GetText(), "ab c") << anchor;
        EXPECT_EQ(Keys()->GetText(), "ab c") << anchor;
    }

    // A validator is told where the key's character goes, in UTF-16 units, also beside an equal one.
    struct Positions : Tracked {
        void Note(TypedCharacter& typed) { indices.push_back(typed.index); }
        std::vector<int> indices;
    } positions;
    Field("Name")->OnValidateCharacter.Add(&positions, &Positions::Note);
    Field("Name")->SetText("\U0001F600b");
    Field("Name")->SetCaretPosition(2);
    app.Step();
    Tap("b");
    EXPECT_EQ(Field("Name")->GetText(), "\U0001F600bb");
    // The emoji fills units 0 and 1, so the new "b" goes to 2. The text would look the same with
    // the new letter at 3, which is why the index is checked; a single entry also shows that the
    // validator ran once for the key.
    EXPECT_THAT(positions.indices, ElementsAre(2));

    // What is submitted is what the field let through.
    Spy submitted(app.Get<XRKeyboardDisplayExtended>("Code")->onTextSubmitted);
    Focus("Code");
    TapEach("ba");
    Tap("Space");
    TapEach("r");
    Tap("OK");
    EXPECT_EQ(Field("Code")->GetText(), "bar");
    EXPECT_THAT(submitted.Values(), ElementsAre("bar"));
}

TEST_F(KeyboardForm, AFieldMayWaitForTheSubmission) {
    ShowForm();
    Spy submitted(app.Get<XRKeyboardDisplayExtended>("Code")->onTextSubmitted);
    Focus("Code");
    TapEach("bar");
    // The text has so far gone to the keyboard alone.
    EXPECT_EQ(Field("Code")->GetText(), "");
    Tap("OK");
    EXPECT_EQ(Field("Code")->GetText(), "bar");
    EXPECT_THAT(submitted.Values(), ElementsAre("bar"));

    // The keyboard is a separate object, yet it must not stay open for a field that has gone.
    app.Find("Code")->SetActive(false);
    EXPECT_FALSE(IsShown("Keyboard"));
}

TEST_F(KeyboardForm, SimilarCandidatesAreRankedAndReplaceTheText) {
    app.AddAssets("Words: { StringList: { _value: [rob, Bar, nab, ban, Bar] } }");
    ShowForm();
    Focus("Name");
    TapEach("ban");
    const auto rank = [&](SuggestionSimilarityMode mode, bool isAlphabetic) {
        const auto words = app.GetAsset<StringList>("Words");
        app.Get<XRKeyboardSuggestionsBehaviour>("Keyboard")
            ->InitSuggestion("ban", words, words, mode, isAlphabetic, "");
        app.Step();
        return Suggestions();
    };
    // Shared letters over all letters, ignoring case: "nab" and "ban" both score 3/3 and keep
    // their list order, "Bar" scores 2/4. "rob", with 1/5, is dropped, and the repeated "Bar"
    // appears once.
    EXPECT_THAT(rank(SuggestionSimilarityMode::JaccardIndex, false), ElementsAre("nab", "ban", "Bar"));
    // The alphabet only settles ties; otherwise "Bar" would come before "nab".
    EXPECT_THAT(rank(SuggestionSimilarityMode::JaccardIndex, true), ElementsAre("ban", "nab", "Bar"));
    // Edits needed to reach "ban": none for itself, one for "Bar", two for "nab".
    EXPECT_THAT(rank(SuggestionSimilarityMode::LevenshteinDistance, false), ElementsAre("ban", "Bar", "nab"));
    Tap("Bar");
    // A similar word replaces the whole text, unlike a domain, which is completed.
    EXPECT_EQ(Field("Name")->GetText(), "Bar");

    EXPECT_EQ(StringSimilarity::LevenshteinDistance("kitten", "sitting"), 3);
    // Two empty texts share 0 letters out of 0; the result is defined as 0, which avoids a
    // division by zero.
    EXPECT_EQ(StringSimilarity::JaccardSimilarity("", ""), 0);
}

TEST_F(KeyboardForm, LayoutsSwitchAndAreRestored) {
    ShowForm();
    Focus("Name");
    // The initial layout is looked up by exact case, while UpdateLayout accepts "SYMBOLS" for
    // "Symbols".
    Keys()->InitialKeyboardLayout("letters");
    EXPECT_EQ(app.Logged("[KEYBOARD] Initial layout with ID 'letters' not found."), 1);
    Keys()->InitialKeyboardLayout("Letters");
    EXPECT_FALSE(Keys()->UpdateLayout("Empty"));
    EXPECT_TRUE(Keys()->UpdateLayout("SYMBOLS"));
    // Choosing the current layout again succeeds but must not record it as the last one, or "Back"
    // would lead from "Symbols" to itself.
    EXPECT_TRUE(Keys()->UpdateLayout("Symbols"));
    EXPECT_FALSE(IsShown("Letters"));

    Tap("Back");
    EXPECT_TRUE(IsShown("Letters"));
    EXPECT_FALSE(IsShown("Symbols"));
}

TEST_F(KeyboardForm, AHeldKeyTellsOfTheLongPressAndOfEveryRelease) {
    ShowForm();
    Focus("Name");
    const auto key = app.Find("Letters")->GetComponentInChildren<XRKeyboardKeyExtended>();
    Spy held(key->onLongPress), released(key->onLongPressCancelled);
    UiDriver::Click(key);
    app.RunFor(2);
    // The click released the key at once, so the time that passes afterwards doesn't count towards
    // a long press.
    EXPECT_EQ(held.Count(), 0);

    UiDriver::Hover(key);
    EventSystem::Current().PressPointer();
    app.RunFor(1.1f);
    EventSystem::Current().ReleasePointer();
    EXPECT_EQ(held.Count(), 1);
    // One release from the click and one from the long hold: the event comes even when the long
    // press was completed.
    EXPECT_EQ(released.Count(), 2);
}

TEST_F(KeyboardForm, ThePopupComesForARestingCaretOrASelectionAndCopiesAndPastes) {
    ShowForm();
    Focus("Name");
    TapEach("bar");
    app.RunFor(1.1f);
    EXPECT_FALSE(IsShown("Popup"));
    // The caret has to rest for somewhat more than 1.1 s before the popup opens; the next key
    // closes it again.
    app.RunFor(0.2f);
    EXPECT_TRUE(IsShown("Popup"));
    Tap("n");
    EXPECT_FALSE(IsShown("Popup"));

    Field("Name")->SetSelection(0, 2);
    app.Step(2);
    UiDriver::Click("Copy");
    UiDriver::Click("Paste");
    // "ba" is inserted into "barn" beside the selection and does not replace it.
    EXPECT_EQ(Field("Name")->GetText(), "babarn");
    app.RunFor(0.4f);
    // After a paste the popup lingers for about half a second, so it is checked on both sides of
    // that.
    EXPECT_TRUE(IsShown("Popup"));
    app.RunFor(0.2f);
    EXPECT_FALSE(IsShown("Popup"));
}

TEST_F(KeyboardForm, TheSharedKeyboardIsHiddenWhileItMovesAndStillTypes) {
    ShowForm();
    Focus("Name");
    app.Get<KeyboardPositionSupervisor>("Host")->GarantedPosition({10, -20, 0});
    EXPECT_FALSE(IsShown("Keyboard"));
    app.Step(3);
    EXPECT_THAT(Keys()->GetTransform().Position(), IsNear(Vector3(10, -20, 0)));
    // The keyboard was hidden and shown again without a new focus, so it must have kept its link
    // to the field.
    Tap("a");
    EXPECT_EQ(Field("Name")->GetText(), "a");
}

TEST(GrabbableKeyboard, TellsWhetherItIsHoveredOrHeld) {
    TestApp app{{UiKit::RegisterTypes}};
    TestRig rig(app);
    app.AddAssets("State: StringVariable");
    app.Load(R"(
        - { name: Rig, template: Rig }
        - name: Keyboard
          position: [0, 1, 2]
          components:
            - BoxCollider: { size: [0.1, 0.1, 0.1] }
            - Rigidbody: { isKinematic: true }
            - GrabInteractable
            - InteractableStatesEvents:
                onNormal: [{ target: asset:State, call: SetValue, with: normal }]
                onHovered: [{ target: asset:State, call: SetValue, with: hovered }]
                onSelected: [{ target: asset:State, call: SetValue, with: held }]
    )");
    // Attached after loading, the spy sees only what the hand brings about.
    Spy states(app.GetAsset<StringVariable>("State")->OnValueChangedTo);
    app.Step();
    rig.right.Grab("Keyboard");
    rig.right.Release();
    // Letting go leaves the hand at the keyboard, hence the second "hovered". The body is
    // kinematic, so it doesn't fall away meanwhile, and only moving the hand two units off returns
    // it to "normal".
    rig.right.MoveTo(Vector3(0, 1, 0));
    app.Step(3);
    EXPECT_THAT(states.Values(), ElementsAre("hovered", "held", "hovered", "normal"));
}

} // namespace
} // namespace Zelvo::Testing
