#include "hub/status/AppFilters.h"

#include "hub/installers/AppExecutorRetriever.h"

namespace Zelvo::Hub {

void AppInfoDataInstalledFilter::Filter(Ref<AppInfoDataObject> data) {
    data->KeepOnly([&](const AppInfo& entry) {
        bool isInstalled = false;
        Contained(Ref(this), [&] {
            ReadEntry(entry, [&] {
                isInstalled = AppExecutorRetriever::GetAppExecutor()->IsAppInstalled(entry.AppName, data);
            });
        });
        return isInstalled;
    });
}

} // namespace Zelvo::Hub
