#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Zelvo::Hub {

/// The pictures of the catalogue that are kept on the device, as "thumbnails/<application>/<file>" in the persistent
/// folder: files that were seen to be pictures before they were kept, at most "limits.pictureFolderBytes" in all, and
/// none that would leave less than "packages.spareMegabytes" free on the disk. Any thread; one change at a time.
class PictureFolder {
public:
    /// The pictures to keep: their files' names by application.
    using Named = std::map<std::string, std::set<std::string>, std::less<>>;

    /// "<persistent folder>/thumbnails".
    static std::string Root();
    /// The name of the file that keeps the picture at this address: what follows its last slash.
    static std::string FileNameOf(std::string_view url);
    /// Puts a picture's bytes at `path`, a file of a folder of Root, which is made when missing; the pictures written
    /// longest ago give way as far as they must. False, with a warning, when the bytes are not kept.
    static bool Keep(const std::string& path, std::string_view bytes);
    /// Takes away all that is not a named picture in the folder of its application, and then the oldest pictures
    /// beyond the bound. Failures are logged.
    static void KeepOnly(const Named& named);

private:
    /// Takes away the pictures written longest ago, `kept` aside, until the others take at most `most` bytes, and then
    /// the folders left empty.
    static void Trim(std::int64_t most, const std::string& kept);
};

} // namespace Zelvo::Hub
