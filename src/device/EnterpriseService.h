#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zelvo::Devices {

enum class PackageControl { SilentInstall, SilentUninstall };
enum class SystemFunction { GestureRecognition };

/// The management service of Pico business headsets.
class EnterpriseService {
public:
    /// The known result codes of ControlAPPManager.
    static constexpr int Success = 0, Failure = 1, NoPermission = 2;

    virtual ~EnterpriseService() = default;
    virtual void InitEnterpriseService() = 0;
    /// Binds only after InitEnterpriseService, and only on a business headset.
    virtual void BindEnterpriseService(std::function<void(bool isBound)> onAnswer) = 0;
    /// The target is a package file to install, which is installed only when it is a package of `packageId` and
    /// `version` (its manifest's, as the hub was told to install) and, when `sha256` is given, only when its bytes have
    /// that digest (64 lower-case hexadecimal digits) as they are unpacked; or the target is the id of a package to
    /// remove, which is also `packageId`, and `version` is empty. The focus stays where it is.
    virtual void ControlAPPManager(PackageControl control, const std::string& target, const std::string& packageId,
                                   const std::string& version, const std::string& sha256,
                                   std::function<void(int code)> onResult) = 0;
    virtual void KillAppsByPidOrPackageName(const std::vector<int>& processIds,
                                            const std::vector<std::string>& packageIds) = 0;
    virtual void SwitchSystemFunction(SystemFunction function, bool isOn) = 0;
    virtual std::string EquipmentSerialNumber() = 0;
};

} // namespace Zelvo::Devices
