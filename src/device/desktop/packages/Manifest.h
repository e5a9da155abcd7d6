#pragma once

#include "device/DeviceError.h"

#include <vector>

namespace Zelvo::Devices {

/// A package that is damaged or unsafe.
class PackageError : public DeviceError {
public:
    using DeviceError::DeviceError;
};

/// What a package says of itself, as a JSON object with these members.
struct Manifest {
    static constexpr const char* FileName = "manifest.json";

    /// Throws PackageError unless the id can name a folder, the program lies inside the package and there is a version.
    static Manifest Parse(std::string_view json);
    std::string ToJson() const;

    std::string id;
    std::string version;
    std::string program;                     ///< A file of the package. It runs in the package's folder.
    std::vector<std::string> arguments = {}; ///< May be left out.
};

/// Whether a path with "/" between its names stays inside the folder that it is joined to.
bool IsPathInsidePackage(std::string_view path);

} // namespace Zelvo::Devices
