#include "services/storage/PermissionManager.h"

#include "device/Device.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {
namespace {

using namespace Devices;

constexpr float SecondsBetweenPrompts = 5;

void LogIgnored(const DeviceError& error, std::string_view assumption) {
    DebugManager::LogError(fmt::format("Java Exception caught and ignored: {}\n{}", error.what(), assumption));
}

void OpenAllFilesAccessScreen() {
    try {
        Activities& activities = App().GetDevice().GetActivities();
        activities.StartActivity(Intent{.action = "android.settings.MANAGE_APP_ALL_FILES_ACCESS_PERMISSION",
                                        .uri = "package:" + activities.PackageName(),
                                        .categories = {"android.intent.category.DEFAULT"}});
    } catch (const DeviceError& error) {
        LogIgnored(error, "Assuming this means we don't need android.settings.MANAGE_APP_ALL_FILES_ACCESS_PERMISSION "
                          "(e.g., Android SDK < 30)");
    }
}

} // namespace

void PermissionManager::Describe(Type<PermissionManager>& type) {
    type.Field("OnAllPermissionsGrantedEvent", &PermissionManager::OnAllPermissionsGrantedEvent)
        .Field("OnAllPermissionGrantedFirstTimeEvent", &PermissionManager::OnAllPermissionGrantedFirstTimeEvent)
        .Operation("AskForPermissions", &PermissionManager::AskForPermissions);
}

void PermissionManager::CheckAndroidVersion() {
    const int level = App().GetDevice().GetIdentity().SdkLevel();
    if (level > 30) {
        DebugManager::Log("Running on Android API level 31 or higher.");
        AskForPermissionsAndroid12();
    } else if (level == 29) {
        DebugManager::Log("Running on Android API level 29.");
        AskForPermissionsAndroid10();
    } else {
        DebugManager::LogError("Not running in API level 31 or 29. Android API level: " + ToText(level));
    }
}

void PermissionManager::ReportGranted(bool wasAsked) {
    if (wasAsked) OnAllPermissionGrantedFirstTimeEvent.Invoke();
    OnAllPermissionsGrantedEvent.Invoke();
}

void PermissionManager::CheckPermissionsGranted() {
    Permissions& rights = App().GetDevice().GetPermissions();
    if (!std::ranges::all_of(permissions, [&](const std::string& name) { return rights.IsGranted(name); })) {
        if (std::exchange(requestInFlight, true)) return;
        isPermissionAsked = true;
        RequestPermissions();
    } else if (!std::exchange(isPermissionChecked, true)) {
        requestInFlight = false;
        ReportGranted(std::exchange(isPermissionAsked, false));
    }
}

void PermissionManager::RequestPermissions() {
    App().GetDevice().GetPermissions().Request(
        permissions, [self = Ref(this)](const std::string& name, PermissionAnswer answer) {
            if (!self) return;
            switch (answer) {
            case PermissionAnswer::Granted: return self->PermissionCallbacks_PermissionGranted(name);
            case PermissionAnswer::Denied: return self->PermissionCallbacks_PermissionDenied(name);
            case PermissionAnswer::DeniedAndDontAskAgain:
                return self->PermissionCallbacks_PermissionDeniedAndDontAskAgain(name);
            }
        });
}

Routine PermissionManager::DefferedPermissionCheck() {
    co_await NextFrame();
    CheckPermissionsGranted();
}

void PermissionManager::PermissionCallbacks_PermissionGranted(const std::string& permissionName) {
    DebugManager::Log(permissionName + " PermissionCallbacks_PermissionGranted");
    StartRoutine(DefferedPermissionCheck());
}

void PermissionManager::PermissionCallbacks_PermissionDenied(const std::string& permissionName) {
    DebugManager::Log(permissionName + " PermissionCallbacks_PermissionDenied");
    RequestPermissions();
}

void PermissionManager::PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName) {
    DebugManager::Log(permissionName + " PermissionDeniedAndDontAskAgain");
}

void PermissionManager::AskForPermissionsAndroid12() {
    if (!waitPermissionRoutine.IsRunning()) waitPermissionRoutine = StartRoutine(WaitUntilPermissionGranted());
}

Routine PermissionManager::WaitUntilPermissionGranted() {
    DebugManager::Log("Waiting for the storage permission");
    bool wasAsked = false;
    while (!UserHasManageExternalStoragePermission()) {
        DebugManager::Log("Show permission window");
        wasAsked = true;
        OpenAllFilesAccessScreen();
        co_await Seconds(SecondsBetweenPrompts);
    }
    ReportGranted(wasAsked);
    DebugManager::Log("Storage permission granted");
}

bool PermissionManager::UserHasManageExternalStoragePermission() {
    try {
        return App().GetDevice().GetPermissions().IsExternalStorageManager();
    } catch (const DeviceError& error) {
        LogIgnored(error, "Assuming this means this device doesn't support isExternalStorageManager.");
        return false;
    }
}

} // namespace Zelvo::Utils
