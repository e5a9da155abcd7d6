/*
 * Loads the texts of a language from its JSON file into a shared dictionary, and returns only when
 * that is done. The public overloads settle which dictionary to fill in one record that the
 * application shares, and then end in LoadFromJson, which reads the file and hands its bytes to
 * ApplyTranslationFile. A missing or damaged file leaves the record's dictionary in place for the
 * next call.
 */
#include "ui/languages/DictionaryLoader.h"

#include "base/files/Files.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Localization {

void TranslationEntry::Describe(Type<TranslationEntry>& type) {
    type.Field("TranslationId", &TranslationEntry::TranslationId).Field("Text", &TranslationEntry::Text);
}

void ApplyTranslationFile(StringDictionary& dictionary, std::string bytes) {
    const Json file = Json::Parse(Files::DecodeText(std::move(bytes)));
    // The texts are gathered apart from the dictionary and handed over only after the last entry
    // has passed, so a throw halfway leaves the old texts in use.
    auto texts = std::make_shared<StringDictionary::Dictionary>();
    for (const Json& element : file.Items()) {
        auto [id, text] = FromJson<TranslationEntry>(element);
        if (!id) throw JsonError("A translation has no id.");
        if (texts->Contains(*id)) throw JsonError("The translation '" + *id + "' is given twice.");
        texts->Set(*id, std::move(text));
    }
    dictionary.SetValue(texts);
    Log::Info(fmt::format("Translation entries found: {}", texts->size()));
}

namespace AssetGeneration {
namespace {

struct Statics {
    static Statics& Get() { return App().Shared<Statics>(); }

    Ref<StringDictionary> _stringDictionary;
    std::string _currentLanguage, _languageFilesSuffix;
};

std::string TextOfAsset(std::string_view name) {
    const auto variable = LoadAsset<StringVariable>(name);
    return variable ? variable->Text() : "";
}

} // namespace

Ref<StringDictionary> DictionaryLoader::LoadDictionary() {
    return LoadDictionary(TextOfAsset(CurrentLanguageAssetName));
}

Ref<StringDictionary> DictionaryLoader::LoadDictionary(const std::string& languageId) {
    Statics& statics = Statics::Get();
    if (statics._currentLanguage.empty()) statics._currentLanguage = TextOfAsset(CurrentLanguageAssetName);
    // Looked up only while there is none, so a dictionary given earlier to the other overload is
    // kept.
    if (!statics._stringDictionary)
        statics._stringDictionary = LoadAsset<StringDictionary>(TranslationDictionaryAssetName);
    if (statics._languageFilesSuffix.empty()) statics._languageFilesSuffix = TextOfAsset(LanguageFilesSuffixName);
    return LoadFromJson(languageId);
}

Ref<StringDictionary> DictionaryLoader::LoadDictionary(Ref<StringDictionary> translationDictionary,
                                                       const std::string& currentLanguageValue) {
    Statics::Get()._stringDictionary = translationDictionary;
    return LoadFromJson(currentLanguageValue);
}

Ref<StringDictionary> DictionaryLoader::LoadFromJson(const std::string& languageId) {
    Statics& statics = Statics::Get();
    // With the language "es" and the suffix "_app" the path ends in "/Definitions/es_app.json".
    const std::string path = App().GetSettings().streamingAssetsFolder + "/Definitions/" + languageId +
                             statics._languageFilesSuffix + ".json";
    Log::Info("Reading from: " + path);
    if (!Files::Exists(path)) return {};
    try {
        ApplyTranslationFile(*statics._stringDictionary, Files::ReadBytes(path));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} was not loaded: {}", path, error.what()));
        return {};
    }
    // Noted only after the file has been applied, so a failed load keeps the earlier language.
    statics._currentLanguage = languageId;
    return statics._stringDictionary;
}

} // namespace AssetGeneration
} // namespace Zelvo::Localization
