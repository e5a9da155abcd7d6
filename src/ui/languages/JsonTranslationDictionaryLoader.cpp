#include "ui/languages/JsonTranslationDictionaryLoader.h"

#include "base/files/Path.h"
#include "services/http/WebRequestController.h"
#include "ui/languages/DictionaryLoader.h"

namespace Zelvo::Localization {

std::string FallbackLanguage(Ref<SerializableStringDictionary> exceptions, const std::string& language) {
    return exceptions && exceptions->Exists(language) ? ToText(exceptions->GetValue(language)) : "en";
}

void JsonTranslationDictionaryLoader::Describe(Type<JsonTranslationDictionaryLoader>& type) {
    using Self = JsonTranslationDictionaryLoader;
    type.Field("_translationDictionary", &Self::_translationDictionary)
        .Field("_currentLanguage", &Self::_currentLanguage)
        .Field("_onLocalizationDataLoaded", &Self::_onLocalizationDataLoaded)
        .Field("_languageFileSuffix", &Self::_languageFileSuffix)
        .Field("_defaultLanguageExceptions", &Self::_defaultLanguageExceptions)
        .Field("logTranslationsEntries", &Self::logTranslationsEntries)
        .Operation("LoadDictionary", &Self::LoadDictionary)
        .Operation("CheckDictionary", &Self::CheckDictionary);
}

void JsonTranslationDictionaryLoader::LoadDictionary() {
    if (IsNoneOrEmpty(_currentLanguage->Value())) return Log::Info("No current language established");
    Log::Info("Current Language: " + _currentLanguage->Text());
    LoadFromJson();
}

void JsonTranslationDictionaryLoader::CheckDictionary() const {
    const auto& texts = _translationDictionary->Value();
    Log::Info(fmt::format("{} has {} entries", _translationDictionary->Name(), texts ? texts->size() : 0));
}

void JsonTranslationDictionaryLoader::LoadFromJson() {
    // An earlier load that ended later would bring back a language that is no longer wanted.
    _loading.Stop();
    const std::string file = _currentLanguage->Text() + _languageFileSuffix + ".json";
    if (!Path::IsSafeName(file)) return LoadJsonError();
    _loading = StartRoutine(Utils::WebRequestController::C_Download(
        Path::Join(App().GetSettings().streamingAssetsFolder, "Definitions", file),
        [this](const std::string& bytes) { LoadJsonSuccess(bytes); },
        [this](int, const std::string&) { LoadJsonError(); }, {}, Utils::WebRequestController::LocalFiles::Read));
}

void JsonTranslationDictionaryLoader::LoadJsonSuccess(const std::string& bytes) {
    try {
        ApplyTranslationFile(*_translationDictionary, bytes);
    } catch (const JsonError& error) {
        return Log::Error(
            fmt::format("The translations of '{}' were not loaded: {}", _currentLanguage->Text(), error.what()), this);
    }
    _onLocalizationDataLoaded->Raise(Owner());
    if (!logTranslationsEntries || !_translationDictionary->Value()) return;
    for (const auto& [id, text] : *_translationDictionary->Value())
        Log::Info(fmt::format("IdKey: {} - WordValue: {}", id, text));
}

void JsonTranslationDictionaryLoader::LoadJsonError() {
    Log::Warning("Error loading dictionary from json");
    SetDefaultLanguage();
}

void JsonTranslationDictionaryLoader::SetDefaultLanguage() {
    _currentLanguage->SetValue(FallbackLanguage(_defaultLanguageExceptions, _currentLanguage->Text()));
}

} // namespace Zelvo::Localization
