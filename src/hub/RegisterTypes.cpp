/*
 * Fills a registry in one call: engine and UI kit types, then the hub's own by topic.
 */
#include "hub/RegisterTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace Zelvo::Hub {

void RegisterTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterGraphicsTypes(types);
    // Has to be qualified: the bare name would mean the function we are in.
    UiKit::RegisterTypes(types);

    // A new topic needs its call here too.
    RegisterCatalogueTypes(types);
    RegisterDesktopTypes(types);
    RegisterDownloadTypes(types);
    RegisterInstallerTypes(types);
    RegisterLanguageTypes(types);
    RegisterLauncherTypes(types);
    RegisterLibraryTypes(types);
    RegisterLoginTypes(types);
    RegisterPictureTypes(types);
    RegisterPlatformTypes(types);
    RegisterSettingsTypes(types);
    RegisterSimulationTypes(types);
    RegisterStatusTypes(types);
    RegisterWidgetTypes(types);
}

} // namespace Zelvo::Hub
