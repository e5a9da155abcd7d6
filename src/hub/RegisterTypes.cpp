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
    RegisterLauncherTypes(types);
    RegisterLoginTypes(types);
    RegisterPlatformTypes(types);
    RegisterSettingsTypes(types);
}

} // namespace Zelvo::Hub
