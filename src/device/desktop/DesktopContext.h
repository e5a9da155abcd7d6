#pragma once

#include "base/files/Path.h"
#include "device/desktop/DeviceScript.h"

#include <deque>

namespace Zelvo::Devices {

/// What the facilities of one desktop device share.
struct DesktopContext {
    std::string DataFolderOf(const std::string& id) const {
        return Path::Join(rootFolder, "Android/data", id, "files");
    }

    const std::string rootFolder; ///< Absolute.
    const std::string packageId;
    const std::string version;
    DeviceScript script = {};
    DeviceRecord record = {};
    std::string sharedSettings = {};                ///< See DesktopDevice::ShareSettings.
    std::deque<std::function<void()>> answers = {}; ///< Run by the next Poll.
    std::vector<std::string> problems = {};         ///< Told by the next Poll.
};

} // namespace Zelvo::Devices
