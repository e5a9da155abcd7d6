#pragma once

#include <iosfwd>
#include <string>

namespace Zelvo::Security {

/// The file cipher: AES-256 in CBC mode with PKCS7 padding, and nothing before or after the ciphertext. Key and IV come
/// from the password and a fixed salt, so the same text always enciphers the same way. Any thread.
class Cryptographer {
public:
    struct KeyAndIV {
        std::string key, iv;
    };

    /// 32 lower-case hexadecimal digits.
    static std::string GetMd5Hash(std::string_view input);

    /// Throws when a stream fails. A wrong password is no error: the output is then not the plaintext.
    static void CryptStream(std::string_view password, std::istream& input, std::ostream& output, bool encrypt);
    /// As CryptStream, in memory.
    static std::string Crypt(std::string_view password, std::string_view input, bool encrypt);
    /// As CryptStream. Throws FileError, and creates nothing, when the input is missing.
    static void CryptFile(std::string_view password, const std::string& inFile, const std::string& outFile,
                          bool encrypt);

    /// From one run of PBKDF2-HMAC-SHA1 with 1000 iterations.
    static KeyAndIV MakeKeyAndIV(std::string_view password, std::string_view salt, int keySizeBits, int blockSizeBits);
};

/// Names this device, to the servers and as the password of what is stored on it.
class IdentifierManager {
public:
    /// The MD5 of the device's unique identifier: the same for every application and run on one device. Any thread.
    static std::string Machine();
};

} // namespace Zelvo::Security

namespace Zelvo::Utils {

/// One-way digests of texts.
class Hasher {
public:
    /// Of the UTF-8 bytes: 44 characters, with padding.
    static std::string GenerateSHA256Base64(std::string_view input);
};

} // namespace Zelvo::Utils
