#include "base/files/FileFaults.h"
#include "support/HeapPeak.h"
#include "support/PlantedFiles.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace Zelvo::Testing {
namespace {

TEST(Files, AFailedReplaceLeavesTheOldBytesAndNothingElse) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("record.json", "old");
    using enum FileOperation;
    for (const FileOperation failing : {OpenToWrite, Write, Sync, Rename}) {
        const FileFaults faults(
            [&](FileOperation operation, const std::string&) { return operation == failing ? ENOSPC : 0; });
        EXPECT_THROW(Files::Replace(path, "new"), FileError);
        EXPECT_EQ(Files::ReadText(path), "old");
        EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre(path));
    }

    Files::Replace(path, "new", Files::Access::OwnerOnly);
    using Perms = std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), Perms::owner_read | Perms::owner_write);
    EXPECT_THROW(Files::Replace(folder / "missing/record.json", "new"), FileError);
}

TEST(Files, TextHonoursAByteOrderMark) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadText(folder.Write("a", "\xEF\xBB\xBFñ")), "ñ");
    EXPECT_EQ(Files::ReadText(folder.Write("b", std::string("\xFF\xFE\xF1\0", 4))), "ñ");
}

TEST(Files, ASharedFileIsReadOnlyWhenItIsAPlainFileOfASoundSize) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadSharedText(folder.Write("plain", "\xEF\xBB\xBFsettings")), "settings");
    EXPECT_EQ(Files::ReadSharedBytes(folder.Write("full", "12345"), 5), "12345");

    const Plant pipe(folder / "pipe", Planted::Pipe), zero(folder / "zero", Planted::LinkToZero);
    std::filesystem::create_symlink(folder.Write("private", "token"), folder / "link");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string socketPath = folder / "socket";
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::pair<std::string, const char*> unfit[] = {{folder / "pipe", "a named pipe, not a plain file"},
                                                         {folder / "zero", "a link, which is not followed"},
                                                         {folder / "link", "a link, which is not followed"},
                                                         {socketPath, "a socket, not a plain file"},
                                                         {"/dev/zero", "a device, not a plain file"},
                                                         {folder.Path(), "a folder, not a plain file"},
                                                         {folder / "full", "larger than 4 bytes"}};
    for (const auto& [path, reason] : unfit) {
        try {
            Files::ReadSharedBytes(path, 4);
            ADD_FAILURE() << path << " was read";
        } catch (const UnfitFileError& error) {
            EXPECT_EQ(error.Reason(), reason);
            EXPECT_EQ(error.what(), fmt::format("Could not read '{}': it is {}", path, reason));
            EXPECT_FALSE(error.IsNotFound());
        }
    }
    close(socket);
    EXPECT_FALSE(pipe.IsReleased());
    try {
        Files::ReadSharedBytes(folder / "missing");
        ADD_FAILURE() << "a missing file was read";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.IsNotFound());
    }
}

TEST(Files, AFileOfTheProgramsOwnIsReadOnlyWithinItsBound) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadText(folder.Write("full", "\xEF\xBB\xBF"
                                                   "1234"),
                              7),
              "1234");
    std::filesystem::create_symlink(folder / "full", folder / "link");
    EXPECT_EQ(Files::ReadBytes(folder / "link", 7), "\xEF\xBB\xBF"
                                                    "1234");

    const std::string sparse = folder.Write("sparse", "");
    std::filesystem::resize_file(sparse, std::uintmax_t{2} << 30);
    const Plant pipe(folder / "pipe", Planted::Pipe);
    const std::pair<std::string, std::string> unfit[] = {
        {folder / "full", "larger than 6 bytes"},
        {sparse, fmt::format("larger than {} bytes", Files::LargestFile)},
        {folder / "pipe", "a named pipe, not a plain file"},
        {"/dev/zero", "a device, not a plain file"}};
    const HeapPeak heap;
    for (const auto& [path, reason] : unfit) {
        try {
            Files::ReadBytes(path, path == sparse ? Files::LargestFile : 6);
            ADD_FAILURE() << path << " was read";
        } catch (const UnfitFileError& error) {
            EXPECT_EQ(error.Reason(), reason);
        }
    }
    if (HeapPeak::IsMeasured()) EXPECT_LT(heap.Bytes(), 1 << 20);
    EXPECT_FALSE(pipe.IsReleased());
}

TEST(Files, NamesFromOutsideAreCheckedAndMatchedWhole) {
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", {"a\0b", 3}}) {
        EXPECT_FALSE(Path::IsSafeName(name)) << name;
    }
    EXPECT_TRUE(Path::IsSafeName("..a b.apk"));
    for (const std::string& path : std::vector<std::string>{"", "/a", "a/", "a//b", "a/../b", "a/./b", "a\\..\\b"}) {
        EXPECT_FALSE(Path::IsSafeRelativePath(path)) << path;
    }
    EXPECT_TRUE(Path::IsSafeRelativePath("Doors/Fire door..1"));
    EXPECT_TRUE(Path::Matches("Offline.x.json", "Offline*.json"));
    EXPECT_FALSE(Path::Matches("OfflineSession.json.1a.tmp", "Offline*.json"));
    EXPECT_EQ(Path::Join("/a", "/b", "c"), "/b/c");
    EXPECT_EQ(Path::Stem("C:\\x\\a.b.cs"), "a.b");
}

} // namespace
} // namespace Zelvo::Testing
