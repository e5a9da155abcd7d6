/*
 * Implements small components that each push a value into a widget or open the keyboard. Most wait
 * for an operation to be called; the version text and the squared corners are set by the
 * component's own lifecycle instead. None of them watches its source, so a later change shows only
 * after another call or enabling.
 */
#include "hub/widgets/WidgetSetters.h"

#include "device/Device.h"
#include "hub/installers/AppExecutorRetriever.h"

namespace Zelvo::Hub {

// UpdateImage divides the variable by 100, so a value of 75 gives a fill amount of 0.75.
void FillAmountSetter::Describe(Type<FillAmountSetter>& type) {
    using Self = FillAmountSetter;
    type.Field("image", &Self::image)
        .Field("amountVariable", &Self::amountVariable)
        .Operation("UpdateImage", &Self::UpdateImage);
}

void InputFieldTypeSetter::Describe(Type<InputFieldTypeSetter>& type) {
    using Self = InputFieldTypeSetter;
    type.Field("inputField", &Self::inputField)
        .Operation("SetAsRegularText", &Self::SetAsRegularText)
        .Operation("SetAsEmail", &Self::SetAsEmail)
        .Operation("SetAsPassword", &Self::SetAsPassword);
}

void InputFieldTypeSetter::Set(ContentType contentType) {
    inputField->SetContentType(contentType);
    // Comes after the new type, so that text already in the field is redrawn to suit it, for
    // example when a password is to be shown.
    inputField->ForceLabelUpdate();
}

void PlatformAppVersion::Describe(Type<PlatformAppVersion>& type) {
    type.Field("versionText", &PlatformAppVersion::versionText)
        .Operation("SetVersion", &PlatformAppVersion::SetVersion);
}

void PlatformAppVersion::OnEnable() {
    // The version is read anew at each enabling and replaces text set earlier through SetVersion.
    SetVersion(ToText(AppExecutorRetriever::GetAppExecutor()->GetPlatformAppVersion()));
}

void RoundedCornersRemover::Describe(Type<RoundedCornersRemover>& type) {
    type.Field("imageWithRoundedCorners", &RoundedCornersRemover::imageWithRoundedCorners)
        .Field("imageWithIndependentRoundedCorners", &RoundedCornersRemover::imageWithIndependentRoundedCorners);
}

void RoundedCornersRemover::OnCreate() {
    // Both lists get the same call. They stay apart only as separate fields.
    for (const Ref<Image>& image : imageWithRoundedCorners) image->SetRadius(0);
    for (const Ref<Image>& image : imageWithIndependentRoundedCorners) image->SetRadius(0);
}

void VariableContentToTranslatableTextSetter::Describe(Type<VariableContentToTranslatableTextSetter>& type) {
    using Self = VariableContentToTranslatableTextSetter;
    type.Field("destinationTextField", &Self::destinationTextField)
        .Field("translatableVariableContainer", &Self::translatableVariableContainer)
        .Operation("SetVariable", &Self::SetVariable);
}

void VariableContentToTranslatableTextSetter::SetVariable() {
    const std::string logPrefix = "VariableContentToTranslatableTextSetter: ";
    if (!destinationTextField) {
        Log::Error(logPrefix + "Destination field empty");
    } else if (!translatableVariableContainer) {
        Log::Error(logPrefix + "Translatable variable container variable not asigned");
    } else {
        const Ref<Asset> key = translatableVariableContainer->Value();
        // Unlike the two missing references above, a missing key does not stop the method: it
        // warns and still passes on the result of the cast.
        if (!key) Log::Warning(logPrefix + "Translatable variable not present in container");
        destinationTextField->SetTranslationKey(key.As<StringVariable>());
    }
}

void XRKeyboardEnabler::Describe(Type<XRKeyboardEnabler>& type) {
    type.Operation("ShowKeyboard", &XRKeyboardEnabler::ShowKeyboard);
}

// The handle is kept in a member, so it outlives this call. Opening again replaces the one held
// before.
void XRKeyboardEnabler::ShowKeyboard() { keyboard = App().GetDevice().GetKeyboard().Open(""); }

} // namespace Zelvo::Hub
