#include "hub/language/RuntimeTranslatableText.h"

#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

void RuntimeTranslatableText::Describe(Type<RuntimeTranslatableText>& type) {
    using Self = RuntimeTranslatableText;
    type.Field("translationDictionary", &Self::translationDictionary)
        .Field("textIdVariable", &Self::textIdVariable)
        .Field("textComponent", &Self::textComponent)
        .Field("rtl", &Self::rtl)
        .Field("isRightAligment", &Self::isRightAligment)
        .Field("aligmentHasBeenChecked", &Self::aligmentHasBeenChecked)
        .Operation("RefreshTranslation", &Self::RefreshTranslation);
}

Ref<StringVariable> RuntimeTranslatableText::CreateVariable() {
    textIdVariable = _ownVariable = CreateAsset<StringVariable>();
    textIdVariable->OnValueChanged.Add(this, &RuntimeTranslatableText::RefreshTranslation);
    return textIdVariable;
}

void RuntimeTranslatableText::RefreshTranslation() {
    if (!textComponent || !textIdVariable || !translationDictionary) return;
    WriteLabel(textComponent, ToText(translationDictionary->GetValue(textIdVariable->Value())));
}

void RuntimeTranslatableText::OnEnable() {
    Listen(true);
    if (textIdVariable && !textIdVariable->Text().empty()) RefreshTranslation();
}

void RuntimeTranslatableText::Listen(bool listens) {
    const Callback<> refresh(this, &RuntimeTranslatableText::RefreshTranslation);
    if (translationDictionary) SetListening(translationDictionary->OnValueChanged, refresh, listens);
    if (textIdVariable) SetListening(textIdVariable->OnValueChanged, refresh, listens);
}

} // namespace Zelvo::Hub
