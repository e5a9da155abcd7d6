#pragma once

#include "device/desktop/DesktopDevice.h"
#include "device/desktop/packages/PackageArchive.h"
#include "support/TemporaryFolder.h"

namespace Zelvo::Testing {

/// Writes a package whose program is a shell script, and gives its path.
inline std::string WriteScriptPackage(const std::string& path, const std::string& id, const std::string& version,
                                      const std::string& script = "exit 0") {
    Devices::WritePackage(path, {id, version, "run"}, {{"run", "#!/bin/sh\n" + script + "\n"}});
    return path;
}

/// Puts such a package on the device at once, past every installer.
inline void InstallScriptPackage(Devices::DesktopDevice& device, const std::string& id, const std::string& version,
                                 const std::string& script = "exit 0") {
    const TemporaryFolder folder;
    device.Packages().Install(WriteScriptPackage(folder / "package.apk", id, version, script), id, version);
}

} // namespace Zelvo::Testing
