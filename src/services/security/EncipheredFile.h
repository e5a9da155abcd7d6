#pragma once

#include <string>

namespace Zelvo::Security {

/// A text kept enciphered in the persistent data folder, under the MD5 of its name. No plaintext reaches the disk.
/// Each operation throws FileError.
struct EncipheredFile {
    std::string name, password;

    std::string FileName() const;
    std::string FilePath() const;
    bool Exists() const;
    /// Under another password it gives noise.
    std::string Read() const;
    /// All at once, and readable by its owner only.
    void Write(std::string_view text) const;
};

} // namespace Zelvo::Security
