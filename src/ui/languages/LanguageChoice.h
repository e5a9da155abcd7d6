#pragma once

// Components that set the current language, a text variable with an id such as "es".

#include "state/collections/StringDictionary.h"
#include "state/collections/StringList.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Localization {

/// The settings file that the hub shares with the simulations, as they read it.
struct LauncherSettings {
    static void Describe(Type<LauncherSettings>& type);

    OptionalText DefaultLanguage, DefaultSystemLanguage;
};

/// Takes the device's language if that is Spanish, and otherwise English.
class SystemLanguageLoader : public Component {
public:
    static void Describe(Type<SystemLanguageLoader>& type);
    static std::string SystemLanguage();

    void LoadCurrentLanguage() { _currentLanguage->SetValue(SystemLanguage()); }

private:
    Ref<StringVariable> _currentLanguage;
    Ref<StringDictionary> _translationDictionary; ///< Stored, but not read.
};

/// Takes the language that the user chose in the hub, or else the system's. Any application may have written that file,
/// so an id with anything but letters, digits, "-" and "_" is not taken.
class CurrentLanguageLoader : public Component {
public:
    static constexpr std::string_view LauncherSettingsFilename = "LauncherSettings.json";

    static void Describe(Type<CurrentLanguageLoader>& type);

    void LoadCurrentLanguage();

private:
    void UseSystemLanguage() { _currentLanguage->SetValue(SystemLanguageLoader::SystemLanguage()); }

    Ref<StringVariable> _currentLanguage;
};

/// Switches languages for those who test translations.
class OnDemandLanguageChanger : public Component {
public:
    static void Describe(Type<OnDemandLanguageChanger>& type);

    void ChangeLanguageInOrder();
    /// And back, when it is the current one.
    void ChangeToTestLanguage();

private:
    Ref<StringList> languageOrder;
    Ref<StringVariable> currentLanguage;
    std::string testLanguage = "test";
};

} // namespace Zelvo::Localization
