#pragma once

#include "device/desktop/packages/PackageArchive.h"

#include <cstdint>

namespace Zelvo::Utils {

/// How much of what servers send the application takes. Each is a setting under "limits" unless said, read when it is
/// needed; one that is missing, or not a whole number above zero, is the default; the latter with a warning, once. Any
/// thread.
struct Limits {
    /// A JSON answer that is held in memory, such as the catalogue, a login or the login codes: 4 MiB.
    static std::int64_t AnswerBytes();
    /// A picture of the catalogue, as its server sends it: 16 MiB.
    static std::int64_t PictureBytes();
    /// All the pictures of the catalogue that are kept on the device: 48 MiB.
    static std::int64_t PictureFolderBytes();
    /// A picture of the catalogue is shrunk as it is read to have no side longer than this: 2048 pixels.
    static int PictureSide();
    /// What a log line shows of a body or a record file, before it gives only the length: 4 KiB.
    static std::int64_t LoggedBodyBytes();
    /// The most text of record files that one bundle gathers: 64 MiB. A file that is larger on its own goes alone.
    static std::int64_t RecordBundleBytes();

    // The settings under "packages". Their defaults are those of Devices::PackageLimits.
    /// What must stay free on the disk once a package is unpacked, and while a download is written: 256 MiB.
    static std::int64_t SpareDiskBytes();
    /// The largest download whose server has not said how large it is: 4 GiB.
    static std::int64_t UnannouncedDownloadBytes();
    /// The device's limits on unpacking: the bytes to spare above, "packages.largestExpansion" and
    /// "packages.largestEntries".
    static Devices::PackageLimits Packages();
};

} // namespace Zelvo::Utils
