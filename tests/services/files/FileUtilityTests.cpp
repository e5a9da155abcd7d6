#include "base/files/FileFaults.h"
#include "services/files/FileUtility.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

struct Note {
    static void Describe(Type<Note>& type) { type.Field("Id", &Note::id).Field("Text", &Note::text); }
    int id = 0;
    std::string text;
};

class ListFiles : public testing::Test {
protected:
    using Notes = Utils::FileUtility<Note>;

    static Notes::Item Make(int id, std::string text = "") { return std::make_shared<Note>(id, std::move(text)); }
    static int IndexOf(const Notes::List& list, const Notes::Item& item) {
        const auto found = std::ranges::find(list, item->id, &Note::id);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    std::string Stored() const { return Json::Parse(Files::ReadText(path)).Dump(); }
    std::vector<std::string> Siblings(std::string_view pattern) const {
        return Files::List(Path::Parent(path), pattern);
    }

    TestApp app;
    std::string path = app.Folder() / "records/notes.json";
};

TEST_F(ListFiles, InsertUpdateAndRemoveKeepTheOrder) {
    EXPECT_THAT(Notes::LoadListFromFile(path), IsEmpty());
    EXPECT_EQ(Files::ReadText(path), "[]");

    Notes::InsertOnFile({Make(1), Make(2)}, path);
    Notes::UpdateOnFile(Make(3), path, IndexOf);
    Notes::UpdateOnFile(Make(1, "new"), path, IndexOf);
    Notes::RemoveFromFile(Make(2), path, IndexOf);

    EXPECT_EQ(Stored(), R"([{"Id":1,"Text":"new"},{"Id":3,"Text":""}])");
    EXPECT_THAT(app.Messages(), IsEmpty());
}

TEST_F(ListFiles, ADamagedFileIsBackedUpAndRepairedAsFarAsItCanBe) {
    const std::array<std::array<const char*, 3>, 3> cases{{
        {R"([{"Id":1}, 42, null, {"Id":2}])", R"([{"Id":1,"Text":""},{"Id":2,"Text":""}])", "Recovered 2 items."},
        {R"([{"Id":1}, {"I)", "[]", "Content discarded."},
        {"null", "[]", "Content is not a JSON array"},
    }};
    // All within the one second that the clock shows: each copy still has a name of its own.
    const std::string aside = path + ".corrupt-20240506-100000";
    const std::array<std::string, 3> copies{aside, aside + "-2", aside + "-3"};
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const auto& [damaged, repaired, message] = cases[at];
        app.Folder().Write("records/notes.json", damaged);
        Notes::LoadListFromFile(path);

        EXPECT_EQ(Stored(), repaired);
        EXPECT_EQ(app.Logged(message), 1) << message;
        EXPECT_EQ(app.Logged("Its content is kept in " + copies[at]), 1);
        ASSERT_EQ(Siblings("*.corrupt-*").size(), at + 1);
        for (std::size_t earlier = 0; earlier <= at; ++earlier) {
            EXPECT_EQ(Files::ReadText(copies[earlier]), cases[earlier][0]);
        }
    }
}

TEST_F(ListFiles, AFolderInThePlaceOfTheFileIsMovedAsideWithWhatItHolds) {
    app.Folder().Write("records/notes.json/inside.txt", "kept");
    EXPECT_TRUE(Notes::InsertOnFile(Make(1), path));

    EXPECT_EQ(Stored(), R"([{"Id":1,"Text":""}])");
    const std::string aside = path + ".corrupt-20240506-100000";
    EXPECT_EQ(Files::ReadText(aside + "/inside.txt"), "kept");
    EXPECT_EQ(app.Logged("It has been moved to " + aside), 1);
}

TEST_F(ListFiles, NoFailureOfTheDiskCostsARecord) {
    for (const std::string before : {R"([{"Id":1}])", R"([{"Id":1}, {"Id)"}) {
        // Fails each step of an insert in turn, until it gets through without meeting the fault.
        bool isMet = true;
        for (int failing = 0; isMet; ++failing) {
            Files::DeleteFolder(Path::Parent(path));
            app.Folder().Write("records/notes.json", before);
            int steps = 0;
            bool isStored = false;
            {
                const FileFaults faults(
                    [&](FileOperation, const std::string&) { return steps++ == failing ? EIO : 0; });
                isStored = Notes::InsertOnFile(Make(2), path);
            }
            isMet = steps > failing;

            std::string everything;
            for (const std::string& file : Siblings("*")) everything += ReplaceAll(Files::ReadText(file), " ", "");
            EXPECT_THAT(everything, HasSubstr(R"("Id":1)")) << "step " << failing;
            EXPECT_EQ(Contains(everything, R"("Id":2)"), isStored) << "step " << failing;
            EXPECT_TRUE(isMet || isStored);
            EXPECT_THAT(Siblings("*.tmp"), IsEmpty());
        }
    }
}

} // namespace
} // namespace Zelvo::Testing
