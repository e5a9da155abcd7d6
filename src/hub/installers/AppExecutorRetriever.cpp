#include "hub/installers/AppExecutorRetriever.h"

#include "hub/installers/AndroidApps.h"
#include "hub/installers/SilentPicoAppInstaller.h"
#include "hub/installers/WindowsApps.h"

namespace Zelvo::Hub {
namespace {

bool IsWindowsBuild() { return App().GetSettings().platform == Platform::Windows; }

bool IsBusinessHeadset() {
    const auto currentHeadset = LoadAsset<AssetObjectVariable>("CurrentHeadset");
    return currentHeadset && Contains(NameOf(currentHeadset->Value()), "picobusiness");
}

} // namespace

std::unique_ptr<IAppExecutor> AppExecutorRetriever::GetAppExecutor() {
    if (IsWindowsBuild()) return std::make_unique<WindowsAppExecutor>();
    return std::make_unique<AndroidAppExecutor>();
}

std::shared_ptr<IAppInstaller> AppExecutorRetriever::GetAppInstaller() {
    if (IsWindowsBuild()) return std::make_shared<WindowsAppInstaller>();
    if (IsBusinessHeadset()) return std::make_shared<SilentPicoAppInstaller>();
    return std::make_shared<AndroidAppInstaller>();
}

} // namespace Zelvo::Hub
