/*
 * Declares the one call that registers everything the hub uses, and the topic functions that it
 * runs once each.
 */
#pragma once

#include "hub/Namespaces.h"

namespace Zelvo::Hub {

// Covers the engine's animation and graphics types and the UI kit's as well, so its caller need
// not register those.
void RegisterTypes(TypeRegistry& types);

// One for each topic folder, defined there.
void RegisterCatalogueTypes(TypeRegistry& types);
void RegisterDesktopTypes(TypeRegistry& types);
void RegisterDownloadTypes(TypeRegistry& types);
void RegisterInstallerTypes(TypeRegistry& types);
void RegisterLanguageTypes(TypeRegistry& types);
void RegisterLauncherTypes(TypeRegistry& types);
void RegisterLibraryTypes(TypeRegistry& types);
void RegisterLoginTypes(TypeRegistry& types);
void RegisterPictureTypes(TypeRegistry& types);
void RegisterPlatformTypes(TypeRegistry& types);
void RegisterSettingsTypes(TypeRegistry& types);
void RegisterSimulationTypes(TypeRegistry& types);
void RegisterStatusTypes(TypeRegistry& types);
void RegisterWidgetTypes(TypeRegistry& types);

} // namespace Zelvo::Hub
