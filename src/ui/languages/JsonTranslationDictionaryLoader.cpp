/*
 * Loads the current language's texts in a routine, so that the scene runs on meanwhile.
 * LoadDictionary starts the read, and one of two callbacks ends it: success fills the dictionary
 * and raises the loaded event, failure moves the language variable to its fallback. Nothing here
 * then loads again by itself; that takes a new call of LoadDictionary, which stops a load still
 * under way.
 */
#include "ui/languages/JsonTranslationDictionaryLoader.h"

#include "base/files/Path.h"
#include "services/http/WebRequestController.h"
#include "ui/languages/DictionaryLoader.h"

namespace Zelvo::Localization {

std::string FallbackLanguage(Ref<SerializableStringDictionary> exceptions, const std::string& language) {
    // With an entry from "ca" to "es", "ca" gives "es"; "fr" without an entry gives "en". So does
    // "en" without one, which is how SetDefaultLanguage knows that nothing is left to try.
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
    // The id comes from a variable that others set, so the name is checked before it becomes part
    // of a path. One that is turned down is treated like a missing file.
    if (!Path::IsSafeName(_currentLanguage->Text() + _languageFileSuffix + ".json")) return LoadJsonError();
    _loading = StartRoutine(Utils::WebRequestController::C_Download(
        FilePath(), [this](const std::string& bytes) { LoadJsonSuccess(bytes); },
        [this](int, const std::string&) { LoadJsonError(); }, {}, Utils::WebRequestController::LocalFiles::Read));
}

void JsonTranslationDictionaryLoader::LoadJsonSuccess(const std::string& bytes) {
    try {
        ApplyTranslationFile(*_translationDictionary, bytes);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("The translations of '{}' were not loaded: {}: {}", _currentLanguage->Text(), FilePath(),
                               error.what()),
                   this);
        return ShowKeysIfNoneLoaded(FilePath() + " could not be read");
    }
    // Raised after the texts are in place, so that listeners read the new ones.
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
    const std::string fallback = FallbackLanguage(_defaultLanguageExceptions, _currentLanguage->Text());
    // The end of the chain: nothing would load again.
    if (fallback == _currentLanguage->Text()) return ShowKeysIfNoneLoaded("There is no file " + FilePath());
    // With an entry from "ca" to "es", a missing "ca" file sets "es"; if that is missing too, the
    // next load sets "en", and if that fails the comparison above ends the chain.
    _currentLanguage->SetValue(fallback);
}

std::string JsonTranslationDictionaryLoader::FilePath() const {
    return Path::Join(App().GetSettings().streamingAssetsFolder, "Definitions",
                      _currentLanguage->Text() + _languageFileSuffix + ".json");
}

void JsonTranslationDictionaryLoader::ShowKeysIfNoneLoaded(const std::string& why) {
    const auto& texts = _translationDictionary->Value();
    // Texts from an earlier load stay in use, and as they did not change the event is not raised.
    if (texts && !texts->empty()) return;
    Log::Warning(why + ", and no translations are loaded: the texts show their keys", this);
    _onLocalizationDataLoaded->Raise(Owner());
}

} // namespace Zelvo::Localization
