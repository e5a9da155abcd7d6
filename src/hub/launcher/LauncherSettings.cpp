#include "hub/launcher/LauncherSettings.h"

#include "hub/settings/Console.h"
#include "services/storage/AndroidExternalStorageAccess.h"

namespace ZelvoLauncher::Data::LauncherDatabase::Models {

void SettingsInfo::Describe(Type<SettingsInfo>& type) {
    type.Field("DefaultLanguage", &SettingsInfo::DefaultLanguage)
        .Field("DefaultSystemLanguage", &SettingsInfo::DefaultSystemLanguage);
}

} // namespace ZelvoLauncher::Data::LauncherDatabase::Models

namespace ZelvoLauncher::Data::Classes {
namespace {

struct Statics {
    std::optional<SettingsInfo> settingsInfo;
    Event<> languageChanged;
};

} // namespace

Event<>& LauncherSettings::OnLanguageChanged() { return App().Shared<Statics>().languageChanged; }

void LauncherSettings::SetDefaultLanguage(OptionalText defaultLanguageId) {
    App().Shared<Statics>().settingsInfo = SettingsInfo{.DefaultLanguage = std::move(defaultLanguageId)};
    OnLanguageChanged().Invoke();
    PersistData();
}

void LauncherSettings::PersistData() {
    const std::optional<SettingsInfo>& settingsInfo = App().Shared<Statics>().settingsInfo;
    if (!settingsInfo) return;
    TryWithData("persisting", [&] {
        const std::string json = ToJson(*settingsInfo).Dump(JsonStyle::Indented);
        SetAsideIfDamaged(AndroidExternalStorageAccess::GetFilePath(fileName, "ZelvoConfig"));
        AndroidExternalStorageAccess::WriteToDownloadsFolder(fileName, json, "ZelvoConfig");
    });
}

} // namespace ZelvoLauncher::Data::Classes
