#include "base/files/FileFaults.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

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
