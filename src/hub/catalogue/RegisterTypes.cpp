#include "hub/RegisterTypes.h"

#include "hub/catalogue/IAppInfoDataFilter.h"
#include "hub/catalogue/StandaloneEvangelist.h"

namespace Zelvo::Hub {

void RegisterCatalogueTypes(TypeRegistry& types) {
    types.Add<AppInfoDataObject, AppInfoObject, AppInfoDataVisibleFilter, StandaloneEvangelist>();
}

} // namespace Zelvo::Hub
