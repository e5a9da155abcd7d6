/*
 * The fixture loads one input field and a host that makes a spatial keyboard from templates. Real
 * keys and the pointer reach the field through UiDriver and EventSystem. The spatial keyboard
 * instead reports its text through OnTextUpdated, and a listener in the test writes that back to
 * the field. A Spy given a function runs it on the event, which is how listeners that rewrite the
 * text are played.
 */
#include "base/text/Utf16.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/keyboard/SpatialKeyboard.h"

namespace Zelvo::Testing {
namespace {

class Typing : public UiTest {
protected:
    Typing() {
        // The tests press keys by their index in these lists. Index 0 is a in Letters but @ in
        // Symbols, and index 1 is ñ in one and the way back in the other.
        app.AddAssets(R"(
            Letters: { KeyMapping: { keys: [a, ñ, { keyCode: Backspace }, { keyCode: LeftShift }, { layoutKey: symbols }] } }
            Symbols: { KeyMapping: { keys: ["@", { layoutKey: symbols }] } }
        )");
        app.AddTemplate("Key", "components: [{ Rectangle: { flex: 1 } }, Text, KeyboardKey]");
        app.AddTemplate("Keyboard", R"(
            components:
              - Rectangle: { anchor: Bottom, height: 60 }
              - HorizontalLayout
              - KeyboardLayout: { defaultMapping: "asset:Letters", keyTemplate: "template:Key" }
              - SpatialKeyboard: { keySets: { symbols: [{ layout: ., primary: "asset:Symbols" }] } }
        )");
        Show(R"(
            - name: Field
              components: [{ Rectangle: { anchor: TopLeft, width: 200, height: 40 } }, { InputField: { placeholder: Hint } }]
              children: [{ name: Hint }]
            - { name: Host, components: [{ KeyboardHost: { keyboard: "template:Keyboard" } }] }
        )");
        field = app.Get<InputField>("Field");
    }

    static void RefuseBlanks(TypedCharacter& typed) {
        // A validator refuses a character by setting it to 0.
        if (IsWhiteSpace(typed.character)) typed.character = 0;
    }

    Ref<InputField> field;
};

TEST_F(Typing, EditsByWholeCharacters) {
    Spy changes(field->OnValueChanged), submits(field->OnSubmit);
    UiDriver::Fill(field, "a😀e\u0301");
    EXPECT_FALSE(app.Find("Hint")->IsActiveSelf());
    // Positions count UTF-16 units: one for a, two for the emoji, one for e and one for its
    // accent.
    EXPECT_EQ(field->CaretPosition(), 5);

    UiDriver::Press(Key::LeftArrow);
    // The arrow has stepped over e and its accent together, so this removes the whole emoji and
    // leaves the caret at 1.
    UiDriver::Press(Key::Backspace);
    UiDriver::Type("b");
    UiDriver::Press(Key::End, Key::LeftShift);
    UiDriver::Press(Key::X, Key::LeftCtrl);
    UiDriver::Press(Key::Delete);
    UiDriver::Press(Key::Home);
    UiDriver::Press(Key::V, Key::LeftCtrl);
    UiDriver::Press(Key::Enter);
    EXPECT_THAT(submits.Values(), ElementsAre("e\u0301ab"));
    // Four characters filled in, the backspace, the b, the cut and the paste make 8. Delete at the
    // end of the text changes nothing and is not reported.
    EXPECT_EQ(changes.Count(), 8);

    UiDriver::Press(Key::Escape);
    UiDriver::Type("lost");
    EXPECT_EQ(field->GetText(), "e\u0301ab");
}

TEST_F(Typing, PassesValidatorsTheLimitAndListenersThatRewrite) {
    field->SetCharacterLimit(5);
    field->OnValidateCharacter.Add(&Typing::RefuseBlanks);
    // The listener calls SetText from within the change event. Its own result comes through it
    // unchanged, so the rewriting settles.
    Spy upperCase(field->OnValueChanged, [&](std::string text) { field->SetText(ToUpper(ReplaceAll(text, "x", ""))); });
    UiDriver::Fill(field, "a d");
    UiDriver::Press(Key::LeftArrow);
    UiDriver::Type("bx");
    field->Insert("c\n😀z");
    // After c the text has 4 of its 5 units. The emoji needs two, so the insertion ends before it,
    // and z is left out as well although it would fit.
    EXPECT_EQ(field->GetText(), "ABCD");
    EXPECT_EQ(field->CaretPosition(), 3);
}

TEST_F(Typing, APasswordIsNeitherShownNorCopied) {
    field->SetContentType(ContentType::Password);
    UiDriver::Fill(field, "<b>");
    UiDriver::Press(Key::A, Key::LeftCtrl);
    UiDriver::Press(Key::C, Key::LeftCtrl);
    EXPECT_EQ(field->TextComponent()->GetText(), "•••");
    EXPECT_THAT(app.Device().GetClipboard().Text(), IsEmpty());

    field->SetContentType(ContentType::Standard);
    EXPECT_EQ(field->TextComponent()->CharacterCount(), 3) << "what is typed holds no tags";
}

TEST_F(Typing, ALongTextScrollsToItsCaretAndThePointerSelectsInIt) {
    UiDriver::Fill(field, "0123456789012345678901234567890123456789");
    const auto character = [&](int index) { return field->TextComponent()->CharacterOnScreen(index); };
    EXPECT_NEAR(character(39).End().x, 200, 3);

    EventSystem& events = EventSystem::Current();
    events.MovePointer(character(32).corner + 1.0f);
    events.PressPointer();
    // The position is asked for again after the press, in case the text has scrolled. One unit
    // inside characters 32 and 36 puts the ends before them, which selects 32 to 35.
    events.MovePointer(character(36).corner + 1.0f);
    events.ReleasePointer();
    EXPECT_EQ(field->SelectedText(), "2345");
}

TEST_F(Typing, TheSpatialKeyboardTypesWithoutTakingTheFocus) {
    const Ref<SpatialKeyboard> keyboard = KeyboardHost::Instance()->Keyboard();
    Spy writeBack(keyboard->OnTextUpdated, [&](std::string text) {
        // The text goes first, since the caret position belongs to the new text.
        field->SetText(text);
        field->SetCaretPosition(keyboard->CaretPosition());
    });
    Spy submits(keyboard->OnTextSubmitted), closes(keyboard->OnClosed);
    const auto press = [&](std::initializer_list<int> keys) {
        // The keys are looked up anew for each press because a layout key changes what an index
        // means.
        for (const int key : keys) UiDriver::Click(keyboard->GetComponentsInChildren<KeyboardKey>().at(key));
    };
    EXPECT_FALSE(keyboard->IsOpen());
    UiDriver::Fill(field, "x");
    field->SetCharacterLimit(5);
    KeyboardHost::Instance()->ShowKeyboard(field, true);
    app.Step();

    // Shift gives one Ñ and is spent, the second ñ is erased, then @ comes from the symbols and a
    // from the letters again.
    press({3, 1, 1, 2, 4, 0, 1, 0});
    EXPECT_EQ(field->GetText(), "xÑ@a");
    EXPECT_TRUE(field->IsFocused());

    field->SetSelection(1, 3);
    press({0});
    UiDriver::Type("b");
    // The selection became a and the real key added b, giving xaba. The first ñ makes five
    // characters and the second is refused.
    press({1, 1});
    EXPECT_EQ(field->GetText(), "xabña") << "over the selection, in turn with real keys, and up to the limit";

    UiDriver::Press(Key::Enter);
    keyboard->Close();
    EXPECT_THAT(submits.Values(), ElementsAre("xabña"));
    EXPECT_EQ(closes.Count(), 1);
    EXPECT_EQ(field->GetText(), "xabña");
    EXPECT_FALSE(keyboard->Owner().IsActiveSelf());
}

TEST_F(Typing, TheSpatialKeyboardSettlesOnWhatAListenerMadeOfItsText) {
    Spy upperCase(field->OnValueChanged, [&](std::string text) { field->SetText(ToUpper(text)); });
    const Ref<SpatialKeyboard> keyboard = KeyboardHost::Instance()->Keyboard();
    Spy writeBack(keyboard->OnTextUpdated, [&](std::string text) { field->SetText(text); });
    keyboard->Open(field);
    keyboard->Insert("a");
    EXPECT_EQ(keyboard->GetText(), "A");
    EXPECT_EQ(field->GetText(), "A");
}

} // namespace
} // namespace Zelvo::Testing
