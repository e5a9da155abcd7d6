/*
 * Pins down what Files does when it can't rely on its surroundings: writes that fail midway,
 * special files, links planted by another program, files beyond their bound and names from
 * outside. Tests that need files of their own make them in a TemporaryFolder, then compare both
 * the refusal and what is left on disk. Refusals are checked by their exact reason, so a change of
 * wording there has to be made here too.
 */
#include "base/files/FileFaults.h"
#include "base/files/FileLock.h"
#include "base/files/FolderLock.h"
#include "base/files/SharedFolder.h"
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
        // One step fails with the error of a full disk while the others go ahead. The object lasts
        // for one turn of the loop, so the later Replace meets no fault.
        const FileFaults faults(
            [&](FileOperation operation, const std::string&) { return operation == failing ? ENOSPC : 0; });
        EXPECT_THROW(Files::Replace(path, "new"), FileError);
        EXPECT_EQ(Files::ReadText(path), "old");
        // The folder may hold nothing but the record, so a temporary file left behind by a failed
        // step would show up here.
        EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre(path));
    }

    Files::Replace(path, "new", Files::Access::OwnerOnly);
    using Perms = std::filesystem::perms;
    // Mode 0600: the new content must not be readable by the group or by others, whatever mode the
    // old file had.
    EXPECT_EQ(std::filesystem::status(path).permissions(), Perms::owner_read | Perms::owner_write);
    // Replace does not make the folder that is missing above the file.
    EXPECT_THROW(Files::Replace(folder / "missing/record.json", "new"), FileError);
}

TEST(Files, TextHonoursAByteOrderMark) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadText(folder.Write("a", "\xEF\xBB\xBFñ")), "ñ");
    // The length is given because the text ends in a zero byte, which a plain literal would lose.
    // After the mark FF FE, the unit F1 00 is read low byte first, as U+00F1.
    EXPECT_EQ(Files::ReadText(folder.Write("b", std::string("\xFF\xFE\xF1\0", 4))), "ñ");
}

TEST(Files, ASharedFileIsReadOnlyWhenItIsAPlainFileOfASoundSize) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadSharedText(folder.Write("plain", "\xEF\xBB\xBFsettings")), "settings");
    // The bound is inclusive: five bytes pass with a limit of 5, and the same file is refused
    // below with a limit of 4.
    EXPECT_EQ(Files::ReadSharedBytes(folder.Write("full", "12345"), 5), "12345");

    // Opening a pipe to read can wait for a writer, and /dev/zero never ends, so a reader that did
    // not look at the kind of file first could hang or run on without end.
    const Plant pipe(folder / "pipe", Planted::Pipe), zero(folder / "zero", Planted::LinkToZero);
    std::filesystem::create_symlink(folder.Write("private", "token"), folder / "link");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string socketPath = folder / "socket";
    // One byte is held back, and sun_path starts zeroed, so the address stays terminated. A longer
    // path would be cut, and the socket would not be where the table below expects it.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what makes the socket appear as a file in the folder; no one has to listen on it.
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
            // An unfit file does exist, so callers must be able to tell it from a missing one,
            // which is checked further down.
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

// Another program may put a link anywhere below a shared folder, in place of a folder or of a file, and swap it in at
// any time. Nothing that it leads to is read, listed, written, moved or deleted, and what is refused names the link.
TEST(Files, NothingBelowASharedFolderFollowsALink) {
    // `outside` stands for what must stay untouched, and `device` contains the shared folder. They
    // are separate, so whatever turns up in `outside` can only have come through a link.
    const TemporaryFolder outside, device;
    const std::string secret = outside.Write("Records/Offline_sessions.json", "[\"theirs\"]");
    // Not used by name again, but kept alive for the whole test, since it stands for Download
    // being shared.
    const SharedFolder shared(device / "Download");
    const std::string evil = device.Write("Download/Analytics/Mine/Offline_mine.json", "[1]");
    // The links differ in place and kind: a folder two levels down, a folder directly below the
    // shared one, and a single file.
    std::filesystem::create_symlink(outside / "Records", device / "Download/Analytics/Evil");
    std::filesystem::create_symlink(outside.Path(), device / "Download/Config");
    std::filesystem::create_symlink(secret, device / "Download/Analytics/Mine/Offline_linked.json");
    const std::string through = device / "Download/Analytics/Evil/Offline_sessions.json";
    const std::string linkedFile = device / "Download/Analytics/Mine/Offline_linked.json";

    // Copy and Move are tried with the link on either side, since checking only the source or only
    // the target would leave the other open. CreateFolder and DeleteFolder are also given the link
    // itself as the last part of the path.
    const std::pair<std::string, std::function<void()>> refused[] = {
        {"ReadBytes", [&] { Files::ReadBytes(through); }},
        {"ReadSharedText", [&] { Files::ReadSharedText(through); }},
        {"Size", [&] { Files::Size(through); }},
        {"List", [&] { Files::List(device / "Download/Analytics/Evil"); }},
        {"Replace", [&] { Files::Replace(through, "[]"); }},
        {"Append", [&] { Files::Append(through, "[]"); }},
        {"Copy into", [&] { Files::Copy(evil, through); }},
        {"Copy from", [&] { Files::Copy(through, evil + ".copy"); }},
        {"Move from", [&] { Files::Move(through, evil + ".moved"); }},
        {"Move into", [&] { Files::Move(evil, device / "Download/Config/Records/moved.json"); }},
        {"Delete", [&] { Files::Delete(through); }},
        {"CreateFolder", [&] { Files::CreateFolder(device / "Download/Config/New"); }},
        {"CreateFolder of a link", [&] { Files::CreateFolder(device / "Download/Config"); }},
        {"DeleteFolder", [&] { Files::DeleteFolder(device / "Download/Analytics/Evil"); }},
    };
    for (const auto& [name, operation] : refused) {
        try {
            operation();
            ADD_FAILURE() << name << " went through the link";
        } catch (const UnfitFileError& error) {
            EXPECT_EQ(error.Reason(), "a link, which is not followed") << name;
            // The closing quote matters: it shows that the message ends its path at the link. The
            // full path goes on with a slash after Evil, so a message that quoted all of it would
            // not match.
            EXPECT_THAT(error.what(), testing::AnyOf(testing::HasSubstr(device / "Download/Analytics/Evil'"),
                                                     testing::HasSubstr(device / "Download/Config'")))
                << name;
        }
    }
    EXPECT_THROW(Files::ReadSharedText(linkedFile), UnfitFileError);
    EXPECT_THROW(Files::ReadBytes(linkedFile), FileError);
    // Without its \"..\" this path would name a plain file that can be read, so it is the form of
    // the path that is refused.
    EXPECT_THROW(Files::ReadSharedText(device / "Download/Analytics/../Analytics/Mine/Offline_mine.json"),
                 UnfitFileError);
    // Questions answer no where the operations above throw, and neither lock throws on a path
    // through a link.
    EXPECT_FALSE(Files::Exists(through));
    EXPECT_FALSE(Files::Exists(linkedFile));
    EXPECT_FALSE(Files::FolderExists(device / "Download/Config"));
    EXPECT_FALSE(FolderLock(device / "Download/Config", std::chrono::milliseconds(0)).IsBusy());
    EXPECT_FALSE(FileLock(device / "Download/Config/Records/claim").IsHeld());

    // A listing passes the linked folders over and names them; the linked file is listed, so that its reader says
    // what it is.
    Files::PassedOver passedOver;
    EXPECT_THAT(Files::ListFolders(device / "Download/Analytics", &passedOver),
                testing::ElementsAre(device / "Download/Analytics/Mine"));
    EXPECT_THAT(passedOver, testing::ElementsAre(device / "Download/Analytics/Evil"));
    // The list passed in is used again, yet Evil stands in it once, so a second call does not add
    // a duplicate. The files come sorted by path: Offline_linked before Offline_mine.
    EXPECT_THAT(Files::ListRecursive(device / "Download", "Offline_*.json", &passedOver),
                testing::ElementsAre(linkedFile, evil));
    EXPECT_THAT(passedOver, testing::ElementsAre(device / "Download/Analytics/Evil", device / "Download/Config"));
    EXPECT_THAT(Files::ListFolders(device / "Download", &passedOver),
                testing::ElementsAre(device / "Download/Analytics"));

    // Moving or deleting the link itself is harmless: it is the link that goes.
    Files::Move(linkedFile, linkedFile + ".aside");
    // Delete was refused above for a path that went through a link. Here the link is the last
    // part, so removing it leaves its target alone.
    Files::Delete(linkedFile + ".aside");
    // Looks back over the whole test: a refused Replace, Append, Copy, Move or CreateFolder, or a
    // lock's own file, would have left a trace here.
    EXPECT_THAT(Files::ListRecursive(outside.Path()), testing::ElementsAre(secret));
    EXPECT_EQ(Files::ReadText(secret), "[\"theirs\"]");

    // What is no link is reached as before, and made where it is missing.
    Files::CreateFolder(device / "Download/Analytics/Mine/New");
    Files::Replace(device / "Download/Analytics/Mine/New/Offline_new.json", "[2]");
    EXPECT_EQ(Files::ReadSharedText(device / "Download/Analytics/Mine/New/Offline_new.json"), "[2]");
    // The refused moves and copies must not have cost the source its file either.
    EXPECT_TRUE(Files::Exists(evil));
}

// Content may link to a file, but a link to a folder above would make a walk of its folders endless.
TEST(Files, AListingOfFoldersGoesIntoNoLink) {
    const TemporaryFolder folder;
    const std::string picture = folder.Write("Sprites/Own/picture.png", "png");
    // Points back to the folder above Sprites, so following it would lead to Sprites/Up/Sprites/Up
    // and so on.
    std::filesystem::create_symlink(folder.Path(), folder / "Sprites/Up");
    std::filesystem::create_symlink(picture, folder / "Sprites/Linked.png");
    Files::PassedOver passedOver;
    EXPECT_THAT(Files::ListFolders(folder / "Sprites", &passedOver), testing::ElementsAre(folder / "Sprites/Own"));
    EXPECT_THAT(passedOver, testing::ElementsAre(folder / "Sprites/Up"));
    // The linked picture is listed beside the real one, while nothing below Up appears.
    EXPECT_THAT(Files::ListRecursive(folder.Path()), testing::ElementsAre(folder / "Sprites/Linked.png", picture));
}

TEST(Files, AFileOfTheProgramsOwnIsReadOnlyWithinItsBound) {
    const TemporaryFolder folder;
    // The bound counts bytes on disk: three for the mark and four digits make 7, though only four
    // characters are returned. The literal is split because a hex escape would take the digits
    // after it as its own.
    EXPECT_EQ(Files::ReadText(folder.Write("full", "\xEF\xBB\xBF"
                                                   "1234"),
                              7),
              "1234");
    std::filesystem::create_symlink(folder / "full", folder / "link");
    // This folder is not shared, so the link is followed. ReadBytes keeps the mark that ReadText
    // drops.
    EXPECT_EQ(Files::ReadBytes(folder / "link", 7), "\xEF\xBB\xBF"
                                                    "1234");

    const std::string sparse = folder.Write("sparse", "");
    // 2 GiB by size, though as a sparse file it takes hardly any room. The wide type is needed,
    // since 2 << 30 does not fit an int.
    std::filesystem::resize_file(sparse, std::uintmax_t{2} << 30);
    const Plant pipe(folder / "pipe", Planted::Pipe);
    const std::pair<std::string, std::string> unfit[] = {
        {folder / "full", "larger than 6 bytes"},
        {sparse, fmt::format("larger than {} bytes", Files::LargestFile)},
        {folder / "pipe", "a named pipe, not a plain file"},
        {"/dev/zero", "a device, not a plain file"}};
    // Starts after the files are made, so that the peak covers the refused reads alone.
    const HeapPeak heap;
    for (const auto& [path, reason] : unfit) {
        try {
            Files::ReadBytes(path, path == sparse ? Files::LargestFile : 6);
            ADD_FAILURE() << path << " was read";
        } catch (const UnfitFileError& error) {
            EXPECT_EQ(error.Reason(), reason);
        }
    }
    // Less than 1 MiB for all four: a reader that made room for the sparse file before checking
    // its size would go far beyond it.
    if (HeapPeak::IsMeasured()) EXPECT_LT(heap.Bytes(), 1 << 20);
    EXPECT_FALSE(pipe.IsReleased());
}

TEST(Files, NamesFromOutsideAreCheckedAndMatchedWhole) {
    // The last name needs its length, or it would end at the zero byte and become \"a\", which is
    // a sound name.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", {"a\0b", 3}}) {
        EXPECT_FALSE(Path::IsSafeName(name)) << name;
    }
    // Two dots are refused as a whole name, not as the start of one.
    EXPECT_TRUE(Path::IsSafeName("..a b.apk"));
    for (const std::string& path : std::vector<std::string>{"", "/a", "a/", "a//b", "a/../b", "a/./b", "a\\..\\b"}) {
        EXPECT_FALSE(Path::IsSafeRelativePath(path)) << path;
    }
    EXPECT_TRUE(Path::IsSafeRelativePath("Doors/Fire door..1"));
    EXPECT_TRUE(Path::Matches("Offline.x.json", "Offline*.json"));
    // The pattern has to cover the name to its end, so a temporary file beside a record is not
    // taken for the record.
    EXPECT_FALSE(Path::Matches("OfflineSession.json.1a.tmp", "Offline*.json"));
    // An absolute part drops what came before it.
    EXPECT_EQ(Path::Join("/a", "/b", "c"), "/b/c");
    EXPECT_EQ(Path::Stem("C:\\x\\a.b.cs"), "a.b");
}

} // namespace
} // namespace Zelvo::Testing
