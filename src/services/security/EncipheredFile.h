#pragma once

#include <cstdint>
#include <string>

namespace Zelvo::Security {

/// A text kept enciphered in the persistent data folder, under the MD5 of its name. No plaintext reaches the disk.
/// Each operation throws FileError.
struct EncipheredFile {
    /// The most that is read: what is kept so (sign-ins, a few settings) takes far less.
    static constexpr std::int64_t LargestFile = std::int64_t{4} << 20;

    std::string name, password;

    std::string FileName() const;
    std::string FilePath() const;
    bool Exists() const;
    /// Under another password it gives noise. A file larger than LargestFile throws UnfitFileError.
    std::string Read() const;
    /// All at once, and readable by its owner only.
    void Write(std::string_view text) const;
};

} // namespace Zelvo::Security
