#pragma once

#include "device/Device.h"

namespace Zelvo::Devices {

/// A folder of this computer in the role of the headset.
class DesktopDevice : public Device {
public:
    DesktopDevice(std::string rootFolder, std::string packageId);

    void Poll(DeviceListener&) override {}
    std::string DataFolder() override;

private:
    std::string _rootFolder, _packageId;
};

} // namespace Zelvo::Devices
