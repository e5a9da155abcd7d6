/*
 * Decides which language is current, and writes it to a text variable. One component asks the
 * device; another reads the hub's settings file and turns to the device when that gives no usable
 * id; a third steps through a list, or switches to a test language and back. ChosenLanguage
 * answers a failed read with an empty text, so its caller needs a single check for failures and
 * odd ids alike.
 */
#include "ui/languages/LanguageChoice.h"

#include "base/files/Files.h"
#include "base/text/Regex.h"
#include "device/Device.h"
#include "services/storage/AndroidExternalStorageAccess.h"

namespace Zelvo::Localization {
namespace {

/// The most that the launcher settings are read to: they hold two texts.
constexpr std::int64_t LargestSettingsFile = std::int64_t{1} << 20;

/// Empty when the file is missing or damaged, or names none. A damaged one is set aside, with a warning, for the hub to
/// make anew.
std::string ChosenLanguage() {
    // Declared outside the try block because the handler for damaged JSON needs it to set the file
    // aside.
    std::string path;
    try {
        path = Utils::AndroidExternalStorageAccess::GetFilePath(CurrentLanguageLoader::LauncherSettingsFilename,
                                                                "ZelvoConfig");
        return ToText(ParseJson<LauncherSettings>(Files::ReadSharedText(path, LargestSettingsFile)).DefaultLanguage);
    } catch (const UnfitFileError& error) {
        // Another program has put something there that is not to be read, and the hub's next write replaces it.
        Log::Warning(fmt::format("The launcher settings are passed over. {}", error.what()));
        return "";
    } catch (const JsonError& error) {
        SetAsideDamaged(path, error.what());
        return "";
    } catch (const std::exception&) {
        // Other failures pass without a log entry. This handler must stay last, since handlers are
        // tried in order and it would also catch the kinds above.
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
    // The pattern must match the whole text, so an empty one fails as well and leads to the
    // system's language. "pt-BR" passes; "../es" does not, which matters because the id becomes
    // part of a file name.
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
    // The distance to the end covers three cases. In en, es, fr: from "es" it is 2, so "fr"
    // follows; from "fr" it is 1, so the list starts over; an unlisted language gives 0 and also
    // leads to "en".
    currentLanguage->SetValue(order.end() - current > 1 ? *(current + 1) : order.front());
}

void OnDemandLanguageChanger::ChangeToTestLanguage() {
    currentLanguage->SetValue(currentLanguage->Value() == testLanguage ? currentLanguage->PreviousValue()
                                                                       : testLanguage);
}

} // namespace Zelvo::Localization
