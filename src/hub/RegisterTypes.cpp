#include "hub/RegisterTypes.h"

#include "engine/graphics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "services/RegisterTypes.h"

namespace Zelvo::Hub {

void RegisterTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
    RegisterUiTypes(types);
    Services::RegisterTypes(types);

    RegisterCatalogueTypes(types);
    RegisterDownloadTypes(types);
    RegisterInstallerTypes(types);
    RegisterLauncherTypes(types);
    RegisterLoginTypes(types);
    RegisterPictureTypes(types);
    RegisterPlatformTypes(types);
    RegisterSettingsTypes(types);
    RegisterStatusTypes(types);
}

} // namespace Zelvo::Hub
