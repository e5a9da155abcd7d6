/*
 * Checks an enciphered record store and the file cipher: the format on disk, failed reads and
 * writes, and recovery of a record that could not be read. CodeStore is a minimal loader for an
 * optional list of strings. The tests construct a new one for nearly every step, so that a value
 * has to come from the file and not from an object in memory.
 */
#include "base/files/FileFaults.h"
#include "base/text/Encoding.h"
#include "services/security/CryptoDataLoader.h"
#include "services/security/Cryptographer.h"
#include "support/Testing.h"

#include <fstream>

namespace Zelvo::Testing {
namespace {

using Security::Cryptographer;
using Codes = std::optional<std::vector<std::string>>;

struct CodeStore final : ZelvoXRLibrarySubmodule::Security::Scripts::CryptoDataLoader<Codes> {
    // Init is called from the constructor of the final class, where virtual calls already reach
    // the overrides below. During a base constructor they would not.
    explicit CodeStore(std::string password) : CryptoDataLoader("CodeCredentials", std::move(password)) { Init(); }
    bool HasValue() const override { return Data().has_value(); }
    // An absent optional means that no record could be had, which stays distinct from a record
    // holding an empty list.
    Codes GetDefaultValue() const override { return std::nullopt; }
};

TEST(EncipheredStore, KeepsItsFormatAcrossRunsAndFailedRewrites) {
    TestApp app;
    const Codes first = std::vector<std::string>{"A1"};
    CodeStore("pw").Encrypt(first);
    // File name and content are pinned literally. A change in naming, key derivation or
    // serialisation would cut users off from the records they already have, and it fails here.
    const std::string path = App().PersistentDataPath() + "/ab0e7d903b9a101b1efc18dea0719e4e";
    EXPECT_EQ(ToHex(Files::ReadBytes(path)), "b479c72a15506a9a71cee7091fe8cc16");
    // With the owner's bits masked out nothing may remain: 0600 passes, 0640 would leave 0040.
    EXPECT_EQ(std::filesystem::status(path).permissions() & ~std::filesystem::perms::owner_all,
              std::filesystem::perms::none);

    app.Restart();
    {
        // Writes fail as on a full disk while the other operations go through. The block ends the
        // fault before the record is read again.
        const FileFaults full(
            [](FileOperation operation, const std::string&) { return operation == FileOperation::Write ? ENOSPC : 0; });
        EXPECT_FALSE(CodeStore("pw").Encrypt(std::nullopt));
    }
    EXPECT_EQ(app.Logged("CodeCredentials cannot be persisted"), 1);
    // The failed rewrite has left the earlier record whole, so it must not be truncated before its
    // replacement is complete.
    EXPECT_EQ(CodeStore("pw").Data(), first);
}

TEST(EncipheredStore, UnwrapsAStringAndSurvivesAWrongPassword) {
    TestApp app;
    // The list is written as a JSON string that holds JSON text. The loader has to unwrap that
    // outer string before it can read the list.
    Security::EncipheredFile{"CodeCredentials", "pw"}.Write(Json(R"(["a code that fills two blocks"])").Dump());

    EXPECT_FALSE(CodeStore("other").HasValue());
    EXPECT_EQ(app.Logged("CodeCredentials cannot be loaded: "), 1);
    // The failed load with the other password has not touched the file.
    EXPECT_THAT(CodeStore("pw").Data().value(), ElementsAre("a code that fills two blocks"));

    // A record that is written where one could not be read keeps the earlier one aside, named, and readable with its
    // own password.
    CodeStore other("other");
    const std::string path = other.GetFilePath();
    EXPECT_TRUE(other.Encrypt(std::vector<std::string>{"new"}));
    EXPECT_THAT(CodeStore("other").Data().value(), ElementsAre("new"));
    const std::vector<std::string> aside = Files::List(Path::Parent(path), Path::FileName(path) + ".corrupt-*");
    // An assertion that ends the test, because aside[0] is read below.
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(app.Logged(path +
                         " is damaged (it could not be read, and a new record takes its place). It has been "
                         "set aside as " +
                         aside[0]),
              1);
    // The record set aside goes back to its old path, replacing the new one, to prove that its
    // bytes are unchanged.
    Files::Move(aside[0], path);
    EXPECT_THAT(CodeStore("pw").Data().value(), ElementsAre("a code that fills two blocks"));
}

TEST(Cipher, StreamsFilesAndReportsTheirFailures) {
    const TemporaryFolder folder;
    const std::string plain = SecureRandomBytes(4096);
    Cryptographer::CryptFile("pw", folder.Write("plain", plain), folder / "secret", true);
    Cryptographer::CryptFile("pw", folder / "secret", folder / "back", false);
    // 4096 is a whole number of 16-byte blocks, and padding then adds a full block: 4112 bytes.
    EXPECT_EQ(Files::Size(folder / "secret"), 4096 + 16);
    EXPECT_EQ(Files::ReadBytes(folder / "back"), plain);

    EXPECT_THROW(Cryptographer::CryptFile("pw", folder / "missing", folder / "out", true), FileError);
    // The input is opened before the output is created, so a wrong path leaves no empty file
    // behind.
    EXPECT_FALSE(Files::Exists(folder / "out"));
    // On Linux this device opens normally and fails on writing with "no space left", so the error
    // shows only if the stream is checked after it has been written or flushed.
    EXPECT_THROW(Cryptographer::CryptFile("pw", folder / "plain", "/dev/full", true), std::ios::failure);
    EXPECT_EQ(Utils::Hasher::GenerateSHA256Base64(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

} // namespace
} // namespace Zelvo::Testing
