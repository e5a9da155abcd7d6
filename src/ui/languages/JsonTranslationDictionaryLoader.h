#pragma once

#include "state/collections/SerializableStringDictionary.h"
#include "state/collections/StringDictionary.h"
#include "state/events/ScriptableEvent.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Localization {

/// The language to use in place of one that is not there: its entry in `exceptions`, which may be none, or else "en".
std::string FallbackLanguage(Ref<SerializableStringDictionary> exceptions, const std::string& language);

class IDictionaryLoader {
public:
    virtual ~IDictionaryLoader() = default;
    virtual void LoadDictionary() = 0;
};

/// Fills the dictionary from the file of the current language, over some frames. A missing file changes the language to
/// its fallback, which a scene answers by loading again; a damaged one is logged, with its name and where it went
/// wrong. Either way the dictionary stays. While it is still empty, a file that is damaged, or missing with no other
/// language to fall back on, raises the loaded event all the same, with a warning: the screens then show their keys,
/// not nothing.
class JsonTranslationDictionaryLoader : public Component, public IDictionaryLoader {
public:
    static void Describe(Type<JsonTranslationDictionaryLoader>& type);

    void LoadDictionary() override;
    void CheckDictionary() const;

private:
    void LoadFromJson();
    void LoadJsonSuccess(const std::string& bytes);
    void LoadJsonError();
    void SetDefaultLanguage();
    std::string FilePath() const;
    void ShowKeysIfNoneLoaded(const std::string& why);

    Ref<StringDictionary> _translationDictionary;
    Ref<StringVariable> _currentLanguage;
    Ref<ScriptableEvent> _onLocalizationDataLoaded;
    std::string _languageFileSuffix;
    Ref<SerializableStringDictionary> _defaultLanguageExceptions;
    bool logTranslationsEntries = false;
    RoutineHandle _loading;
};

} // namespace Zelvo::Localization
