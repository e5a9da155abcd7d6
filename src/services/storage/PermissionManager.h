#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Obtains the rights that the shared folders need, in the way the Android version requires: runtime permissions on API
/// level 29, access to all files from 31 on. On any other level it only logs an error.
class PermissionManager : public Component {
public:
    static void Describe(Type<PermissionManager>& type);

    void AskForPermissions() { CheckAndroidVersion(); }

    SceneEvent<> OnAllPermissionsGrantedEvent;
    /// Comes first, and only when the user had to be asked.
    SceneEvent<> OnAllPermissionGrantedFirstTimeEvent;

private:
    void CheckAndroidVersion();
    void ReportGranted(bool wasAsked);

    void AskForPermissionsAndroid10() { CheckPermissionsGranted(); }
    void CheckPermissionsGranted();
    void RequestPermissions();
    Routine DefferedPermissionCheck();
    void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName);
    void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName);

    void AskForPermissionsAndroid12();
    Routine WaitUntilPermissionGranted();
    static bool UserHasManageExternalStoragePermission();

    std::vector<std::string> permissions{"android.permission.WRITE_EXTERNAL_STORAGE",
                                         "android.permission.READ_EXTERNAL_STORAGE"};
    RoutineHandle waitPermissionRoutine;
    bool isPermissionAsked = false;   ///< A request was made, and its outcome not yet reported.
    bool isPermissionChecked = false; ///< The grant has been reported, which happens once.
    bool requestInFlight = false;
};

} // namespace Zelvo::Utils
