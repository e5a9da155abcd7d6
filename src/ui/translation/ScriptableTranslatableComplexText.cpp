/*
 * Joins translations, variable values and suffixes into one text for a label. While the component
 * is enabled, parts that show a value call Translate when it changes, and the whole text is built
 * anew. OnEnable and OnDisable must go through the same parts, so that each subscription is
 * undone.
 */
#include "ui/translation/ScriptableTranslatableComplexText.h"

namespace Zelvo::Localization {

void StringTextAsset::Describe(Type<StringTextAsset>& type) {
    type.Base<VariableTextAsset<StringVariable>>()
        .Field("needsTranslation", &StringTextAsset::needsTranslation)
        .Field("_selectedDictionaryEntry", &StringTextAsset::_selectedDictionaryEntry)
        .Field("_translationDictionary", &StringTextAsset::_translationDictionary);
}

// The key is the variable's name, not its value: a variable named "greeting" looks up "greeting"
// whatever it holds. The dictionary is the label's, not the part's own.
std::string StringTextAsset::TextIn(const StringDictionary& dictionary) const {
    return needsTranslation && Variable ? dictionary.GetValue(Variable->Name()) : VariableTextAsset::TextIn(dictionary);
}

// A translated part depends on the name alone, so value changes need no new text. Unsubscribing
// has no such check, so it still works if needsTranslation was set in between.
void StringTextAsset::SubscribeOnChange(const Callback<>& call) {
    if (!needsTranslation) VariableTextAsset::SubscribeOnChange(call);
}

void ScriptableTranslatableComplexText::Describe(Type<ScriptableTranslatableComplexText>& type) {
    type.Base<TranslatableLabel>().Field("textAssetList", &ScriptableTranslatableComplexText::textAssetList);
}

// An empty place in the list gives a warning, and the other parts are still shown.
void ScriptableTranslatableComplexText::Translate() {
    if (!_translationDictionary) return WarnOfMissingDictionary("");
    std::string text;
    for (const auto& part : textAssetList) {
        if (part) {
            text += part->TextIn(*_translationDictionary) + part->suffix;
        } else {
            WarnOfMissingKey();
        }
    }
    Label()->SetText(ReplaceAll(text, "\\n", "\n"));
}

void ScriptableTranslatableComplexText::OnEnable() {
    for (const auto& part : textAssetList) {
        if (part) part->SubscribeOnChange({this, &Translatable::Translate});
    }
    Translatable::OnEnable();
}

void ScriptableTranslatableComplexText::OnDisable() {
    Translatable::OnDisable();
    for (const auto& part : textAssetList) {
        if (part) part->UnsubscribeOnChange({this, &Translatable::Translate});
    }
}

} // namespace Zelvo::Localization
