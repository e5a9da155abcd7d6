#include "device/desktop/DesktopDevice.h"

#include "base/files/Path.h"

namespace Zelvo::Devices {

DesktopDevice::DesktopDevice(std::string rootFolder, std::string packageId)
    : _rootFolder(std::move(rootFolder)), _packageId(std::move(packageId)) {}

std::string DesktopDevice::DataFolder() { return Path::Join(_rootFolder, "Android/data", _packageId, "files"); }

} // namespace Zelvo::Devices
