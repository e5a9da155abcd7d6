#include "hub/RegisterTypes.h"

#include "hub/catalogue/AppInfoDataGetter.h"
#include "hub/catalogue/ProductLoadUrlBuilderPlugin.h"
#include "hub/catalogue/StandaloneEvangelist.h"

namespace Zelvo::Hub {

void RegisterCatalogueTypes(TypeRegistry& types) {
    types.Add<ProductLoadUrlBuilderPlugin>()
        .Add<AppInfoDataObject, AppInfoObject, AppInfoDataVisibleFilter, StandaloneEvangelist>()
        .Add<AppInfoDataGetter, AppInfoDataGetterDebug>();
}

} // namespace Zelvo::Hub
