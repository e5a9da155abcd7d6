/*
 * Looks up texts by key in a shared dictionary and keeps them up to date. Enabling hooks Translate
 * to the dictionary's change event and then runs it once; disabling unhooks it.
 * ScriptableTranslatableVariable asks CanTranslate before it calls TranslationOf, because
 * TranslationOf dereferences the dictionary without a test of its own.
 */
#include "ui/translation/Translatable.h"

#include "ui/languages/DictionaryLoader.h"

namespace Zelvo::Localization {

void Translatable::Describe(Type<Translatable>& type) {
    type.Field("_translationDictionary", &Translatable::_translationDictionary)
        .Operation("Translate", &Translatable::Translate)
        .Operation("FindTranslationDictionary", &Translatable::FindTranslationDictionary);
}

void Translatable::FindTranslationDictionary() {
    if (!_translationDictionary) _translationDictionary = AssetGeneration::DictionaryLoader::LoadDictionary();
}

std::optional<std::vector<std::string>> Translatable::DictionaryEntry() const { return KeysOf(_translationDictionary); }

void Translatable::OnEnable() {
    // Listens to the dictionary held at this moment, so one has to be set before enabling for its
    // changes to be heard.
    if (_translationDictionary) _translationDictionary->OnValueChanged.Add(this, &Translatable::Translate);
    Translate();
}

void Translatable::OnDisable() {
    if (_translationDictionary) _translationDictionary->OnValueChanged.Remove(this, &Translatable::Translate);
}

bool Translatable::CanTranslate(Ref<StringVariable> key) const {
    if (key && _translationDictionary) return true;
    // With both missing, the key alone is reported, since the other warning needs the key's name.
    key ? WarnOfMissingDictionary(key->Name()) : WarnOfMissingKey();
    return false;
}

void Translatable::WarnOfMissingKey() const {
    Log::Warning("[Localization] Translation key missing: " + Name(), Owner());
}

void Translatable::WarnOfMissingDictionary(const std::string& keyName) const {
    Log::Warning("[Localization] Translation dictionary missing: " + keyName, Owner());
}

std::optional<std::vector<std::string>> KeysOf(Ref<StringDictionary> dictionary) {
    // A map that is there but empty passes this test and gives an empty list, not none.
    if (!dictionary || !dictionary->Value()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, text] : *dictionary->Value()) keys.push_back(key);
    return keys;
}

void ScriptableTranslatableVariable::Describe(Type<ScriptableTranslatableVariable>& type) {
    type.Base<Translatable>().Field("_translationKey", &ScriptableTranslatableVariable::_translationKey);
}

void ScriptableTranslatableVariable::Translate() {
    // The name is looked up and the value is overwritten, so the id survives and translating again
    // starts from the same one.
    if (CanTranslate(_translationKey)) _translationKey->SetValue(TranslationOf(_translationKey));
}

void TranslatableObject::Describe(Type<TranslatableObject>& type) {
    type.Field("translationKey", &TranslatableObject::translationKey)
        .Field("sceneObjectText", &TranslatableObject::sceneObjectText);
}

} // namespace Zelvo::Localization
