/*
 * Writes translations to labels, either one key's text alone or a value set between the texts of
 * two keys. Setting a key stores it and then calls Translate, so the label is refreshed from the
 * new key. The single text goes through WriteLabel, while the text around a value is set on the
 * label directly.
 */
#include "ui/translation/ScriptableTranslatableText.h"

namespace Zelvo::Localization {

// A write to the TranslationKey property goes through the setter and translates; the
// _translationKey field is the bare member.
void ScriptableTranslatableText::Describe(Type<ScriptableTranslatableText>& type) {
    using Self = ScriptableTranslatableText;
    type.Base<TranslatableLabel>()
        .Field("_selectedDictionaryEntry", &Self::_selectedDictionaryEntry)
        .Field("_translationKey", &Self::_translationKey)
        .Field("rtl", &Self::rtl)
        .Field("isRightAligment", &Self::isRightAligment)
        .Field("aligmentHasBeenChecked", &Self::aligmentHasBeenChecked)
        .Property("TranslationKey", &Self::TranslationKey, &Self::SetTranslationKey)
        .Operation("SetSelectedDictionaryEntry", &Self::SetSelectedDictionaryEntry);
}

void ScriptableTranslatableText::SetTranslationKey(Ref<StringVariable> key) {
    _translationKey = key;
    Translate();
}

void ScriptableTranslatableText::Translate() {
    if (CanTranslate(_translationKey) && Label()) WriteLabel(Label(), TranslationOf(_translationKey));
}

void TranslatableTextAroundValue::Describe(Type<TranslatableTextAroundValue>& type) {
    using Self = TranslatableTextAroundValue;
    type.Base<TranslatableLabel>()
        .Field("_selectedDictionaryEntryFirstPart", &Self::_selectedDictionaryEntryFirstPart)
        .Field("_selectedDictionaryEntrySecondPart", &Self::_selectedDictionaryEntrySecondPart)
        .Field("_addSpaceAfterFirstPart", &Self::_addSpaceAfterFirstPart)
        .Field("_addSpaceBeforeSecondPart", &Self::_addSpaceBeforeSecondPart)
        .Field("_translationKeyFirstPart", &Self::_translationKeyFirstPart)
        .Field("_translationKeySecondPart", &Self::_translationKeySecondPart)
        .Property("FirstTranslationKey", &Self::FirstTranslationKey, &Self::SetFirstTranslationKey)
        .Property("SecondTranslationKey", &Self::SecondTranslationKey, &Self::SetSecondTranslationKey);
}

// Setting both keys translates twice, the first time with the old second key.
void TranslatableTextAroundValue::SetFirstTranslationKey(Ref<StringVariable> key) {
    _translationKeyFirstPart = key;
    Translate();
}

void TranslatableTextAroundValue::SetSecondTranslationKey(Ref<StringVariable> key) {
    _translationKeySecondPart = key;
    Translate();
}

// Only one key is checked, the first if there is one and otherwise the second. "Level", 5 and
// "reached" give "Level 5 reached" with both flags on. The spaces follow their flags alone, even
// beside a key that is none, so a text with one key may need a flag turned off.
void TranslatableTextAroundValue::Translate() {
    if (!CanTranslate(_translationKeyFirstPart ? _translationKeyFirstPart : _translationKeySecondPart)) return;
    Label()->SetText(TranslationOf(_translationKeyFirstPart) + (_addSpaceAfterFirstPart ? " " : "") +
                     GetParameterValueToText() + (_addSpaceBeforeSecondPart ? " " : "") +
                     TranslationOf(_translationKeySecondPart));
}

} // namespace Zelvo::Localization
