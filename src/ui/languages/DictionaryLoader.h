#pragma once

#include "state/collections/StringDictionary.h"

namespace Zelvo::Localization {

/// One element of a translation file, "Definitions/<language><suffix>.json" under the streaming assets.
struct TranslationEntry {
    static void Describe(Type<TranslationEntry>& type);

    OptionalText TranslationId;
    std::string Text;
};

/// Makes a translation file the dictionary's value. Throws, and changes nothing, unless it is a list of entries with
/// distinct ids.
void ApplyTranslationFile(StringDictionary& dictionary, std::string bytes);

namespace AssetGeneration {

/// Loads a language before returning, for texts that find no dictionary. Each gives none when there is no such file, or
/// it is damaged.
struct DictionaryLoader {
    static constexpr std::string_view TranslationDictionaryAssetName = "TranslationDictionary";
    static constexpr std::string_view CurrentLanguageAssetName = "CurrentLanguage";
    static constexpr std::string_view LanguageFilesSuffixName = "Translations/ActiveLanguageFilesSuffix";

    /// The current language, into the named dictionary.
    static Ref<StringDictionary> LoadDictionary();
    static Ref<StringDictionary> LoadDictionary(const std::string& languageId);
    /// The dictionary stays the one that later calls fill.
    static Ref<StringDictionary> LoadDictionary(Ref<StringDictionary> translationDictionary,
                                                const std::string& currentLanguageValue);

private:
    static Ref<StringDictionary> LoadFromJson(const std::string& languageId);
};

} // namespace AssetGeneration
} // namespace Zelvo::Localization
