#pragma once

#include "base/files/FileFaults.h"
#include "device/desktop/DesktopDevice.h"
#include "records/RegisterTypes.h"
#include "sandbox/Sandbox.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

using Servers::Fault;
using Texts = std::vector<std::string>;

/// Writes down what wired events tell it, in order.
class Journal : public Asset {
public:
    static void Describe(Type<Journal>& type) { type.Operation("Note", &Journal::Note); }
    void Note(std::string entry) { entries.push_back(std::move(entry)); }

    Texts entries;
};

/// The simulation "Forklift" with the standard assets, and a sandbox for its servers.
class RecordsTest : public testing::Test {
protected:
    RecordsTest() { app.AddAssets("Journal: Journal"); }

    /// Ends the application, and runs the hub on the same device.
    void BecomeHub(bool isDevelopment = false) {
        app.Restart([&](Settings& settings) {
            settings.identifier = "com.Zelvo.ZelvoPlatform";
            settings.productName = "Hub";
            settings.isDevelopment = isDevelopment;
        });
    }

    /// The fields of a flow map that wire each event to a note of its own name.
    static std::string Noting(const Texts& events) {
        Texts fields;
        for (const std::string& event : events) {
            fields.push_back(fmt::format("{0}: [{{target: asset:Journal, call: Note, with: {0}}}]", event));
        }
        return Join(fields, ", ");
    }

    Texts& Notes() { return app.GetAsset<Journal>("Journal")->entries; }
    Texts TakeNotes() { return std::exchange(Notes(), {}); }
    /// Waits for so many notes, and takes them.
    Texts AwaitNotes(std::size_t count) {
        EXPECT_TRUE(app.Await([&] { return Notes().size() >= count; }));
        return TakeNotes();
    }

    void SetText(std::string_view asset, OptionalText text) {
        app.GetAsset<StringVariable>(asset)->SetValue(std::move(text));
    }
    void SetFlag(std::string_view asset, bool value) { app.GetAsset<BoolVariable>(asset)->SetValue(value); }

    /// A path under the device's Downloads folder.
    std::string Shared(std::string_view path) const { return app.Folder() / Path::Join("device/Download", path); }
    std::string Put(const std::string& path, std::string_view bytes) const { return app.Folder().Write(path, bytes); }
    std::string RecordFile(std::string_view kind, std::string_view simulation = "Forklift") const {
        return Shared(fmt::format("ZelvoAnalytics/{}/Offline{}.json", simulation, kind));
    }
    static Json JsonIn(const std::string& path) { return Json::Parse(Files::ReadText(path)); }
    std::vector<Json> RecordsOf(std::string_view kind) const { return JsonIn(RecordFile(kind)).Items(); }

    /// Of each object, these members' values with "|" between them.
    static Texts Columns(const std::vector<Json>& objects, const Texts& keys) {
        Texts rows;
        for (const Json& object : objects) {
            Texts values;
            for (const std::string& key : keys) values.push_back(object[key].IsNull() ? "null" : object[key].Scalar());
            rows.push_back(Join(values, "|"));
        }
        return rows;
    }

    static Texts NamesIn(const std::string& folder) {
        Texts names;
        if (!Files::FolderExists(folder)) return names;
        for (const std::string& path : Files::List(folder)) names.push_back(Path::FileName(path));
        return names;
    }

    /// Makes one operation fail on the paths that contain `part`.
    static FileFaults Failing(FileOperation failing, std::string part) {
        return FileFaults([=](FileOperation operation, const std::string& path) {
            return operation == failing && Contains(path, part) ? EIO : 0;
        });
    }

    static void RegisterJournal(TypeRegistry& types) { types.Add<Journal>(); }

    TemporaryFolder serverFolder;
    Servers::Sandbox sandbox{serverFolder.Path(), {.clientCode = "C1", .accounts = {{.email = "known@acme.test"}}}};
    TestApp app{{Records::RegisterTypes, RegisterJournal}, [this](Settings& settings) {
                    settings.productName = "Forklift";
                    settings.contentFolders.push_back(ZELVO_SOURCE_DIR "/content/records");
                    settings.values = sandbox.ClientSettings();
                }};
};

} // namespace Zelvo::Testing
