/*
 * Registers the app status object, its creator and the hub's app filters with the registry it is
 * given.
 */
#include "hub/RegisterTypes.h"

#include "hub/status/AppFilters.h"

namespace Zelvo::Hub {

void RegisterStatusTypes(TypeRegistry& types) {
    types.Add<AppStatusObject, AppStatusCreator>()
        .Add<AppInfoDataInstalledFilter, AppDownloadedFilter, AppInstalledFilter, AppTrueFilter>();
}

} // namespace Zelvo::Hub
