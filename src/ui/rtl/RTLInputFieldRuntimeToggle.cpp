#include "ui/rtl/RTLInputFieldRuntimeToggle.h"

namespace Zelvo::Localization {

void RTLInputFieldRuntimeToggle::Describe(Type<RTLInputFieldRuntimeToggle>& type) {
    type.Field("input", &RTLInputFieldRuntimeToggle::input)
        .Field("rtl", &RTLInputFieldRuntimeToggle::rtl)
        .Operation("SetRTL", &RTLInputFieldRuntimeToggle::SetRTL)
        .Operation("OnValueChanged", &RTLInputFieldRuntimeToggle::OnValueChanged);
}

void RTLInputFieldRuntimeToggle::SetRTL(bool enabled) {
    if (rtl) rtl->enabled = enabled;
    _preprocessor->Forget();
    if (input) Refresh();
}

void RTLInputFieldRuntimeToggle::OnValueChanged(const std::string& value) {
    RtlAlignmentUtility::ApplyHorizontal(input->TextComponent(), RtlTextUtility::ShouldRenderRTL(value, rtl.get()),
                                         false);
}

void RTLInputFieldRuntimeToggle::OnCreate() {
    if (!input) input = GetComponent<InputField>();
    _preprocessor->settings = rtl;
    input->TextComponent()->SetPreprocessor(_preprocessor);
    input->OnValueChanged.Add(this, &RTLInputFieldRuntimeToggle::OnValueChanged);
    Refresh();
}

void RTLInputFieldRuntimeToggle::Refresh() {
    OnValueChanged(input->GetText());
    input->ForceLabelUpdate();
}

} // namespace Zelvo::Localization
