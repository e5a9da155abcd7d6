#pragma once

#include "hub/Namespaces.h"

namespace ZelvoLauncher::Data::LauncherDatabase::Models {

/// The content of the launcher settings file.
struct SettingsInfo {
    static void Describe(Type<SettingsInfo>& type);

    OptionalText DefaultLanguage; ///< None or empty asks for the system's language.
    OptionalText DefaultSystemLanguage;
};

} // namespace ZelvoLauncher::Data::LauncherDatabase::Models

namespace ZelvoLauncher::Data::Classes {

using LanguageChanged = Callback<>;

/// Writes the language that the user chose to the shared folder, where every program reads it at its start. The file is
/// never read here. A failed write is reported on the console only.
class LauncherSettings {
public:
    static constexpr std::string_view fileName = "LauncherSettings.json";

    /// Raised before the file is written.
    static Event<>& OnLanguageChanged();
    static void SetDefaultLanguage(OptionalText defaultLanguageId);
    /// Does nothing until a language has been set in this run.
    static void PersistData();
};

} // namespace ZelvoLauncher::Data::Classes
