#pragma once

#include "engine/ui/keyboard/SpatialKeyboard.h"

namespace Zelvo::Keyboard {

/// One whole set of keys.
struct KeyboardLayoutConfig {
    static void Describe(Type<KeyboardLayoutConfig>& type);

    std::string layoutID;
    Ref<SceneObject> layoutObject;
};

/// The on-screen keyboard. It shows one of several named layouts, and keeps Arabic letters out of e-mail fields.
class XRKeyboardExtended : public SpatialKeyboard {
public:
    static void Describe(Type<XRKeyboardExtended>& type);

    /// Shows the layout of that id, ignoring case, in place of the current one.
    bool UpdateLayout(const std::string& layoutKey) override;
    /// As UpdateLayout, minding case.
    void InitialKeyboardLayout(const std::string& layoutID);
    /// Twice in a row, it goes back and forth.
    void RestoreLastLayout();
    /// The base's switch of key sets, always ending on their primary mappings.
    bool UpdateLayoutNotAlternate(const std::string& layoutKey);
    Ref<InputField> GetCurrentInputField() const { return ObservedField(); }

protected:
    void OnInputFieldValueChange(const std::string& updatedText) override;

private:
    void RemoveArabicFrom(InputField& field, const std::string& text);

    std::vector<KeyboardLayoutConfig> keyboardLayouts;
    const KeyboardLayoutConfig *currentLayout = nullptr, *lastActiveLayout = nullptr;
};

} // namespace Zelvo::Keyboard
