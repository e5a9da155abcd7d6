#pragma once

#include "engine/ui/controls/InputField.h"
#include "ui/keyboard/XRKeyboardExtended.h"

namespace Zelvo::Keyboard {

/// Binds an input field to an on-screen keyboard, the scene's or the shared one: selecting the field opens the
/// keyboard, and text and caret follow both ways until it closes or another field takes it. It also shows the
/// copy-and-paste popup.
class XRKeyboardDisplayExtended : public Component {
public:
    static void Describe(Type<XRKeyboardDisplayExtended>& type);

    void StartObservingKeyboard(Ref<SpatialKeyboard> observed) { SetObserving(observed, true); }
    void StopObservingKeyboard(Ref<SpatialKeyboard> observed) { SetObserving(observed, false); }

    SceneEvent<std::string> onTextSubmitted;
    SceneEvent<> onKeyboardOpened, onKeyboardClosed, onKeyboardFocusChanged;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void SetObserving(Ref<SpatialKeyboard> observed, bool observes);
    bool KeepsObserving() const { return alwaysObserveKeyboard || inputField->IsFocused(); }
    void ChooseKeyboard();
    void HandleFieldSelected();
    void HandleTextUpdated();
    void HandleTextSubmitted(const std::string& text);
    void HandleOpened();
    void HandleClosed();
    void HandleFocusChanged();
    /// Gives what it has put in the field, before the field's listeners answer.
    std::string ShowInField(const std::string& typed);
    /// The text as the field would hold it had the keyboard's changes been typed into it: what the keyboard added, up
    /// to its caret, goes through the field's validators (InputField::Validated), and what the two texts
    /// share stays. When all that was added is refused, the field's text as it is. None when the validators let it all
    /// through as it was.
    std::optional<std::string> Filtered(const std::string& typed) const;
    void UpdatePopupWhileEditing();
    void UpdatePopupAfterEditing();
    void ShowPopup(bool isShown);

    Ref<InputField> inputField;
    Ref<XRKeyboardExtended> keyboard;
    bool useSceneKeyboard = false, alwaysObserveKeyboard = false;
    bool updateOnKeyPress = true, monitorInputFieldCharacterLimit = true;
    bool clearTextOnSubmit = false, clearTextOnOpen = false, hideKeyboardOnDisable = true;

    /// The popup shows for a selection, or once the caret has rested `popupHoldDuration` seconds, and goes
    /// `unfocusGracePeriod` seconds after the field is left.
    bool enableCopyPastePopup = true;
    Ref<SceneObject> copyPastePopup;
    float popupHoldDuration = 1.2f, unfocusGracePeriod = 0.5f;
    float inputFocusTimer = 0, unfocusTimer = 0;
    int lastCaretPosition = -1;
    bool popupShown = false;

    Ref<XRKeyboardExtended> activeKeyboard;
    bool isObservingKeyboard = false;
};

} // namespace Zelvo::Keyboard
