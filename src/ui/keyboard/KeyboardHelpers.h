#pragma once

// Small components around the on-screen keyboard.

#include "engine/ui/controls/InputField.h"
#include "engine/ui/keyboard/KeyboardLayout.h"
#include "state/spatial/TransformVariable.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::Keyboard {

/// When its field is selected, says so in shared variables, with what kind of field it is.
class XRKeyboardDisplayExtendedConfigurator : public Component {
public:
    static void Describe(Type<XRKeyboardDisplayExtendedConfigurator>& type);

protected:
    void OnCreate() override { inputField = GetComponent<InputField>(); }
    void OnEnable() override;

private:
    void HandleSelected();

    bool enterpriseKeyboard = false, passwordFieldFocused = false;
    Ref<InputField> inputField;
    Ref<BoolVariable> isEnterpriseKeyboard, isPasswordFieldFocused;
    Ref<TransformVariable> currentInputFieldTransform;
};

/// Two buttons that copy a field's selection to the system's copy buffer, and paste from it.
class CopyPasteBehaviour : public Component {
public:
    static void Describe(Type<CopyPasteBehaviour>& type);

    void SetInputField(Ref<InputField> field) { currentInputField = field; }
    void HandleCopyText();
    /// At the caret; a selection is not replaced.
    void HandlePasteText();

protected:
    void OnStart() override;

private:
    Ref<SceneObject> copyPastePopup;
    Ref<Button> copyButton, pasteButton;
    Ref<InputField> currentInputField;
};

/// Moves the shared keyboard, hiding it for two frames meanwhile.
class KeyboardPositionSupervisor : public Component {
public:
    static void Describe(Type<KeyboardPositionSupervisor>& type);

    void GarantedPosition(Vector3 position);

private:
    Routine MiFuncionDespuesDeUnFrame();

    Vector3 _targetPosition;
};

/// Locks or unlocks every button below its object, active or not.
class XRKeyboardButtonInteractableHandler : public Component {
public:
    static void Describe(Type<XRKeyboardButtonInteractableHandler>& type);

    void ChangeInteractionButtonState(bool value);
};

/// Lets an author fill a layout with its keys ahead of its start.
class XRKeyboardLayoutEditorHelper : public Component {
public:
    static void Describe(Type<XRKeyboardLayoutEditorHelper>& type);

    void PopulateKeysFromEditor();

private:
    Ref<KeyboardLayout> keyboardLayout;
};

} // namespace Zelvo::Keyboard
