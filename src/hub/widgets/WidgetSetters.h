#pragma once

// Components that set one thing of a widget, or of the system's keyboard.

#include "engine/ui/controls/InputField.h"
#include "engine/ui/drawing/Image.h"
#include "hub/Namespaces.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/ObjectVariables.h"
#include "ui/translation/ScriptableTranslatableText.h"

namespace Zelvo::Devices {
struct KeyboardHandle;
}

namespace Zelvo::Hub {

/// Fills an image as far as a variable says, when asked to.
class FillAmountSetter : public Component {
public:
    static void Describe(Type<FillAmountSetter>& type);
    void UpdateImage() { image->SetFillAmount(amountVariable->Value() / 100); }

private:
    Ref<Image> image;
    Ref<FloatVariable> amountVariable; ///< From 0 to 100.
};

/// Switches what an input field takes, as a "show password" toggle does.
class InputFieldTypeSetter : public Component {
public:
    static void Describe(Type<InputFieldTypeSetter>& type);

    void SetAsRegularText() { Set(ContentType::Standard); }
    void SetAsEmail() { Set(ContentType::EmailAddress); }
    void SetAsPassword() { Set(ContentType::Password); }

private:
    void Set(ContentType contentType);

    Ref<InputField> inputField;
};

/// Shows the hub's installed version, from when it is enabled.
class PlatformAppVersion : public Component {
public:
    static void Describe(Type<PlatformAppVersion>& type);
    void SetVersion(std::string text) { versionText->SetText(std::move(text)); }

protected:
    void OnEnable() override;

private:
    Ref<Text> versionText;
};

/// Squares the corners of some images when it is created.
class RoundedCornersRemover : public Component {
public:
    static void Describe(Type<RoundedCornersRemover>& type);

protected:
    void OnCreate() override;

private:
    /// Those with one radius and those with four, which fare alike.
    std::vector<Ref<Image>> imageWithRoundedCorners, imageWithIndependentRoundedCorners;
};

/// Gives a translatable text the key that a variable holds, when asked to.
class VariableContentToTranslatableTextSetter : public Component {
public:
    static void Describe(Type<VariableContentToTranslatableTextSetter>& type);
    void SetVariable();

private:
    Ref<Localization::ScriptableTranslatableText> destinationTextField;
    Ref<AssetObjectVariable> translatableVariableContainer; ///< Holds the key's StringVariable.
};

/// Opens the system's keyboard, empty.
class XRKeyboardEnabler : public Component {
public:
    static void Describe(Type<XRKeyboardEnabler>& type);
    void ShowKeyboard();

private:
    std::shared_ptr<Devices::KeyboardHandle> keyboard;
};

} // namespace Zelvo::Hub
