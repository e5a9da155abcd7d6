#pragma once

// Components that sit on an input field and govern what it holds.

#include "engine/ui/controls/InputField.h"
#include "state/events/ScriptableEvent.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Interfaces {

enum class InputFieldType { Email, Company, None };

/// Corrects and judges its field when a channel says that Enter was pressed, or when the focus goes anywhere else.
class InputFieldFormatChecker : public Component, public IScriptableEventListener {
public:
    static void Describe(Type<InputFieldFormatChecker>& type);

    Ref<SceneObject> MySceneObject() const override { return Owner(); }
    void OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) override { CheckInputField(); }
    void CheckInputField();

    SceneEvent<> onNotValidInput, onValidInput;

protected:
    void OnCreate() override { inputField = GetComponent<InputField>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasReferences() const;
    void ChangeFocusInputField();

    Ref<InputField> inputField;
    Ref<TransformVariable> currentFocusedInputField;
    Ref<ScriptableEvent> OnEnterKeyPressed;
    InputFieldType inputFieldType = InputFieldType::Email;
    bool checkOnEnterKeyPressed = false, checkOnUnfocusInputField = false;
};

/// Refuses white space as it is typed. Its log lines show neither the character nor the text, which may be a password.
class InputFieldWhiteSpaceValidator : public Component {
public:
    static void Describe(Type<InputFieldWhiteSpaceValidator>& type);

    /// NUL for a character that is refused.
    static char32_t ValidateChar(const std::string& text, int charIndex, char32_t addedChar);
    static bool IsValid(char32_t character);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Filter(TypedCharacter& typed) { typed.character = ValidateChar(typed.text, typed.index, typed.character); }

    Ref<InputField> inputField; ///< Its own when none.
};

} // namespace Zelvo::Interfaces

namespace Zelvo::Keyboard {

/// Switches a field between showing its text and hiding it.
class InputFieldTypeSetter : public Component {
public:
    static void Describe(Type<InputFieldTypeSetter>& type);

    void SetAsRegularText() { SetType(ContentType::Standard); }
    void SetAsPassword() { SetType(ContentType::Password); }

private:
    void SetType(ContentType type);

    Ref<InputField> inputField;
};

} // namespace Zelvo::Keyboard
