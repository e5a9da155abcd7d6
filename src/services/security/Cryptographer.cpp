#include "services/security/Cryptographer.h"

#include "base/files/Files.h"
#include "base/text/Encoding.h"
#include "device/Device.h"
#include "engine/Engine.h"

#include <openssl/evp.h>

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

namespace Zelvo::Security {
namespace {

constexpr std::string_view SaltHex = "9a3c7e18d45b6bf8a7c3e91b5d9c";
constexpr int Iterations = 1000, KeyBits = 256, BlockBits = 128, ChunkSize = 1024;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Check(int result) {
    if (result != 1) throw std::runtime_error("The cipher library failed.");
}

std::string Digest(const EVP_MD* algorithm, std::string_view input) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Check(EVP_Digest(input.data(), input.size(), Writable(digest), nullptr, algorithm, nullptr));
    return digest;
}

struct MachineIdCache {
    const std::string _machineId = Cryptographer::GetMd5Hash(App().GetDevice().GetIdentity().UniqueId());
};

} // namespace

std::string Cryptographer::GetMd5Hash(std::string_view input) { return ToHex(Digest(EVP_md5(), input)); }

namespace {

/// Runs the cipher over what `read` puts into a buffer of ChunkSize bytes, until it gives 0 bytes, and hands each piece
/// of the result to `write`. A padding that does not check out only loses the last block.
template <class Read, class Write>
void Run(std::string_view password, bool encrypt, Read read, Write write) {
    const auto [key, iv] = Cryptographer::MakeKeyAndIV(password, FromHex(SaltHex).value(), KeyBits, BlockBits);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0));

    std::string chunk(ChunkSize, '\0'), result(ChunkSize + BlockBits / 8, '\0');
    int size = 0;
    while (const std::size_t count = read(chunk)) {
        Check(EVP_CipherUpdate(cipher.get(), Writable(result), &size, Bytes(chunk), static_cast<int>(count)));
        write(std::string_view(result).substr(0, size));
    }
    if (EVP_CipherFinal_ex(cipher.get(), Writable(result), &size) == 1) write(std::string_view(result).substr(0, size));
}

} // namespace

void Cryptographer::CryptStream(std::string_view password, std::istream& input, std::ostream& output, bool encrypt) {
    Run(
        password, encrypt,
        [&](std::string& chunk) {
            const auto count = static_cast<std::size_t>(input.read(chunk.data(), ChunkSize).gcount());
            if (count == 0 && (input.bad() || !input.eof())) {
                throw std::ios::failure("The cipher's input could not be read.");
            }
            return count;
        },
        [&](std::string_view piece) { output.write(piece.data(), std::ssize(piece)); });
    if (!output.flush()) throw std::ios::failure("The cipher's output could not be written.");
}

std::string Cryptographer::Crypt(std::string_view password, std::string_view input, bool encrypt) {
    std::string output;
    output.reserve(input.size() + BlockBits / 8);
    Run(
        password, encrypt,
        [&](std::string& chunk) {
            const std::size_t count = input.copy(chunk.data(), ChunkSize);
            input.remove_prefix(count);
            return count;
        },
        [&](std::string_view piece) { output += piece; });
    return output;
}

void Cryptographer::CryptFile(std::string_view password, const std::string& inFile, const std::string& outFile,
                              bool encrypt) {
    std::ifstream input(inFile, std::ios::binary);
    if (!input) throw FileError("open", inFile, errno);
    std::ofstream output(outFile, std::ios::binary);
    if (!output) throw FileError("create", outFile, errno);
    CryptStream(password, input, output, encrypt);
}

Cryptographer::KeyAndIV Cryptographer::MakeKeyAndIV(std::string_view password, std::string_view salt, int keySizeBits,
                                                    int blockSizeBits) {
    std::string derived(keySizeBits / 8 + blockSizeBits / 8, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                                 static_cast<int>(salt.size()), Iterations, static_cast<int>(derived.size()),
                                 Writable(derived)));
    return {derived.substr(0, keySizeBits / 8), derived.substr(keySizeBits / 8)};
}

std::string IdentifierManager::Machine() { return App().Shared<MachineIdCache>()._machineId; }

} // namespace Zelvo::Security

std::string Zelvo::Utils::Hasher::GenerateSHA256Base64(std::string_view input) {
    return ToBase64(Security::Digest(EVP_sha256(), input));
}
