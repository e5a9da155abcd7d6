/*
 * Switches between named layout objects and passes the field's text on to the keyboard. Layout
 * changes by InitialKeyboardLayout and RestoreLastLayout end in UpdateLayout, which hides the old
 * object, remembers it and shows the new one. The current and the last layout are pointers into
 * keyboardLayouts, so that list must not be resized or reordered while they are in use. On the
 * text side, Arabic letters are taken out of e-mail fields before the keyboard stores the text.
 */
#include "ui/keyboard/XRKeyboardExtended.h"

#include "base/text/Utf16.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/keyboard/KeyboardLayout.h"
#include "ui/rtl/RtlTextUtility.h"

namespace Zelvo::Keyboard {

using Localization::RtlTextUtility;

void KeyboardLayoutConfig::Describe(Type<KeyboardLayoutConfig>& type) {
    type.Field("layoutID", &KeyboardLayoutConfig::layoutID).Field("layoutObject", &KeyboardLayoutConfig::layoutObject);
}

void XRKeyboardExtended::Describe(Type<XRKeyboardExtended>& type) {
    type.Base<SpatialKeyboard>()
        .Field("keyboardLayouts", &XRKeyboardExtended::keyboardLayouts)
        .Operation("InitialKeyboardLayout", &XRKeyboardExtended::InitialKeyboardLayout)
        .Operation("RestoreLastLayout", &XRKeyboardExtended::RestoreLastLayout)
        .Operation("UpdateLayoutNotAlternate", &XRKeyboardExtended::UpdateLayoutNotAlternate);
}

bool XRKeyboardExtended::UpdateLayout(const std::string& layoutKey) {
    Log::Info("[KEYBOARD] Updating keyboard layout to: " + layoutKey);
    const auto config =
        std::ranges::find_if(keyboardLayouts, [&](const auto& c) { return EqualsIgnoreCase(c.layoutID, layoutKey); });
    if (config == keyboardLayouts.end()) {
        Log::Warning("Keyboard layout with ID '" + layoutKey + "' not found.");
        return false;
    }
    if (!config->layoutObject) {
        Log::Warning("Keyboard layout object for '" + layoutKey + "' is not assigned.");
        return false;
    }
    // Returns before the exchange below, which would make the shown layout its own predecessor and
    // leave RestoreLastLayout nothing to go back to.
    if (&*config == currentLayout) return true;

    if (currentLayout && currentLayout->layoutObject) currentLayout->layoutObject->SetActive(false);
    // On the first switch the old value is null, so there is still no last layout to restore.
    lastActiveLayout = std::exchange(currentLayout, &*config);
    config->layoutObject->SetActive(true);
    return true;
}

void XRKeyboardExtended::InitialKeyboardLayout(const std::string& layoutID) {
    if (keyboardLayouts.empty()) {
        Log::Warning("[KEYBOARD] No keyboard layouts available to initialize.");
    } else if (std::ranges::count(keyboardLayouts, layoutID, &KeyboardLayoutConfig::layoutID) == 0) {
        Log::Warning("[KEYBOARD] Initial layout with ID '" + layoutID + "' not found.");
    } else {
        UpdateLayout(layoutID);
    }
}

void XRKeyboardExtended::RestoreLastLayout() {
    if (!lastActiveLayout) return Log::Info("[KEYBOARD] No last layout to restore.");
    Log::Info("[KEYBOARD] Restoring keyboard layout to: " + lastActiveLayout->layoutID);
    // UpdateLayout changes lastActiveLayout while it holds this id by reference. The id stays
    // valid because it belongs to the list's element.
    UpdateLayout(lastActiveLayout->layoutID);
}

bool XRKeyboardExtended::UpdateLayoutNotAlternate(const std::string& layoutKey) {
    // Names the base, because this class's own UpdateLayout would swap layout objects instead.
    const bool isKnown = SpatialKeyboard::UpdateLayout(layoutKey);
    const std::vector<KeySet>* sets = KeySets().Find(layoutKey);
    if (!sets) return isKnown;
    for (const KeySet& set : *sets) {
        if (set.layout->ActiveMapping() != set.primary) set.layout->SetActiveMapping(set.primary);
    }
    return isKnown;
}

void XRKeyboardExtended::OnInputFieldValueChange(const std::string& updatedText) {
    const Ref<InputField> field = ObservedField();
    if (field && field->GetContentType() == ContentType::EmailAddress && RtlTextUtility::ContainsArabic(updatedText)) {
        return RemoveArabicFrom(*field, updatedText);
    }
    // Measured before SetText replaces the old text. When "ab" becomes "abc", growth is 1 and a
    // field caret of 2 gives 3; for a shorter text the field's caret is taken as it is.
    const int growth = Utf16Length(updatedText) - Utf16Length(GetText());
    if (field && growth != 0) SetCaretPosition(field->CaretPosition() + (growth > 0 ? 1 : 0));
    SetText(updatedText);
}

void XRKeyboardExtended::RemoveArabicFrom(InputField& field, const std::string& text) {
    const std::string filtered = RtlTextUtility::RemoveArabicChars(text);
    // Counts what is left in front of the caret: of five characters with two Arabic ones among
    // them, three remain, so the caret goes to 3.
    const int caret = Utf16Length(RtlTextUtility::RemoveArabicChars(Utf16Substring(text, 0, field.CaretPosition())));
    // Keeps the rewriting of the field from coming back as another change of its text. Listening
    // must resume afterwards, or later typing in the field would not reach the keyboard.
    SetListensToField(false);
    field.SetText(filtered);
    field.SetCaretPosition(caret);
    SetListensToField(true);
    SetCaretPosition(caret);
    SetText(filtered);
}

} // namespace Zelvo::Keyboard
