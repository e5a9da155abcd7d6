#pragma once

#include "base/Guid.h"
#include "base/files/Files.h"
#include "base/files/Path.h"

#include <filesystem>

namespace Zelvo::Testing {

/// A folder of a test's own, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() { Files::CreateFolder(_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view relative) const { return Path::Join(_path, relative); }

    /// Creates the folders that lead to the file, and gives its full path.
    std::string Write(std::string_view relative, std::string_view bytes) const {
        std::string path = *this / relative;
        Files::CreateFolder(Path::Parent(path));
        Files::Delete(path);
        Files::Append(path, bytes);
        return path;
    }

private:
    std::string _path = std::filesystem::temp_directory_path() / ("zelvo-" + Guid::New().Digits());
};

} // namespace Zelvo::Testing
