#include "ui/languages/LanguageChoice.h"

#include "base/files/Files.h"
#include "base/text/Regex.h"
#include "device/Device.h"
#include "services/storage/AndroidExternalStorageAccess.h"

namespace Zelvo::Localization {
namespace {

/// Empty when the file is missing or damaged, or names none.
std::string ChosenLanguage() {
    try {
        const std::string text = Utils::AndroidExternalStorageAccess::ReadFromDownloadsFolder(
            CurrentLanguageLoader::LauncherSettingsFilename, "ZelvoConfig");
        return ToText(ParseJson<LauncherSettings>(text).DefaultLanguage);
    } catch (const UnfitFileError& error) {
        // Another program has put something there that is not to be read.
        Log::Warning(fmt::format("The launcher settings are passed over. {}", error.what()));
        return "";
    } catch (const std::exception&) {
        return "";
    }
}

} // namespace

void LauncherSettings::Describe(Type<LauncherSettings>& type) {
    type.Field("DefaultLanguage", &LauncherSettings::DefaultLanguage)
        .Field("DefaultSystemLanguage", &LauncherSettings::DefaultSystemLanguage);
}

void SystemLanguageLoader::Describe(Type<SystemLanguageLoader>& type) {
    type.Field("_currentLanguage", &SystemLanguageLoader::_currentLanguage)
        .Field("_translationDictionary", &SystemLanguageLoader::_translationDictionary)
        .Operation("LoadCurrentLanguage", &SystemLanguageLoader::LoadCurrentLanguage);
}

std::string SystemLanguageLoader::SystemLanguage() {
    return App().GetDevice().GetIdentity().Language() == "es" ? "es" : "en";
}

void CurrentLanguageLoader::Describe(Type<CurrentLanguageLoader>& type) {
    type.Field("_currentLanguage", &CurrentLanguageLoader::_currentLanguage)
        .Operation("LoadCurrentLanguage", &CurrentLanguageLoader::LoadCurrentLanguage);
}

void CurrentLanguageLoader::LoadCurrentLanguage() {
    const std::string language = ChosenLanguage();
    Regex(R"(\A[A-Za-z0-9_-]+\z)").IsMatch(language) ? _currentLanguage->SetValue(language) : UseSystemLanguage();
}

void OnDemandLanguageChanger::Describe(Type<OnDemandLanguageChanger>& type) {
    type.Field("languageOrder", &OnDemandLanguageChanger::languageOrder)
        .Field("currentLanguage", &OnDemandLanguageChanger::currentLanguage)
        .Field("testLanguage", &OnDemandLanguageChanger::testLanguage)
        .Operation("ChangeLanguageInOrder", &OnDemandLanguageChanger::ChangeLanguageInOrder)
        .Operation("ChangeToTestLanguage", &OnDemandLanguageChanger::ChangeToTestLanguage);
}

void OnDemandLanguageChanger::ChangeLanguageInOrder() {
    const std::vector<std::string>& order = languageOrder->Items();
    if (order.empty()) return;
    const auto current = std::ranges::find(order, currentLanguage->Text());
    currentLanguage->SetValue(order.end() - current > 1 ? *(current + 1) : order.front());
}

void OnDemandLanguageChanger::ChangeToTestLanguage() {
    currentLanguage->SetValue(currentLanguage->Value() == testLanguage ? currentLanguage->PreviousValue()
                                                                       : testLanguage);
}

} // namespace Zelvo::Localization
