#include "faults/stories/MishapTest.h"
#include "support/ScriptPackages.h"

#include <set>

namespace Zelvo::Testing {
namespace {

using Servers::Fault;

/// Records and registrations on their way from the sample, through the hub, to the servers.
struct RecordsOnTheirWay : MishapTest {
    RecordsOnTheirWay() {
        sandbox.StopRecording();
        sandbox.Route("POST " + Servers::Paths::VerifyAccounts, [this](const Servers::Request& request) {
            const std::scoped_lock lock(mutex);
            posted += request.body;
            return Servers::Response{};
        });
        // The sample starts the hub when it quits. This one does nothing, so that the two take turns.
        Devices::PackageStore(Path::Join(device, "Packages"))
            .Install(WriteScriptPackage(folder / "hub.apk", "com.Zelvo.ZelvoPlatform", "1.0.0"),
                     "com.Zelvo.ZelvoPlatform");
        // The first runs also tell how many operations there are to choose from.
        Record();
        Upload();
    }

    bool Record(const Mishap& mishap = {}) {
        const bool isKilled = Suffers(recording, mishap);
        for (const std::string& file : OnDevice("Offline*.json")) {
            recorded.merge(RecordsIn(Path::Stem(file), Files::ReadText(file)));
        }
        return isKilled;
    }

    bool Upload(const Mishap& mishap = {}) {
        const std::string queue = Path::Join(device, "Download/ZelvoConfig/ExerciseRegistration.json");
        if (!Files::Exists(queue)) {
            queued.push_back(fmt::format("trainee-{}@example.org", queued.size()));
            Files::CreateFolder(Path::Parent(queue));
            Files::Replace(queue, fmt::format(R"({{"accounts": [{{"email": "{}"}}]}})", queued.back()));
        }
        return Suffers(uploading, mishap);
    }

    /// Each in full, but for what the hub fills in.
    static std::set<std::string> RecordsIn(const std::string& kind, const std::string& text) {
        std::set<std::string> records;
        for (Json list = Json::Parse(text); Json & record : list.Items()) {
            if (kind == "OfflineSession") {
                for (const char* key : {"ProfileId", "IsTraining", "SubscriptionId", "MachineId"}) record.Set(key, {});
            }
            records.insert(kind + record.Dump());
        }
        return records;
    }

    void SpoilSomeRequests() {
        const Fault faults[] = {Fault::Fail(403), Fault::Fail(500), Fault::Fail(503), Fault::Drop()};
        sandbox.ClearFaults();
        for (const char* route : {"GET /blobs/*", "PUT /blobs/**", "/statistics/*", "/telemetry/*"}) {
            if (random.Index(4) == 0) sandbox.Inject(route, faults[random.Index(4)], random.RangeInclusive(1, 3));
        }
    }

    void ExpectACleanRunToDeliverEverything() {
        sandbox.ClearFaults();
        Upload();
        std::set<std::string> missing = recorded;
        for (const std::string& blob : UploadedBundles()) {
            const Json bundle = Json::Parse(Files::ReadText(blob));
            for (const auto& [kind, text] : bundle["Sample"].Members()) {
                if (text.AsText().empty()) continue; // a file that could not be read goes with a later bundle
                for (const std::string& record : RecordsIn(kind, text.AsText())) missing.erase(record);
            }
        }
        EXPECT_THAT(recorded, Not(IsEmpty()));
        EXPECT_THAT(missing, IsEmpty());
        for (const std::string& file : OnDevice("Offline*.json")) EXPECT_EQ(Files::ReadText(file), "[]") << file;
        // What killed writers left beside the records and the queue goes with the clean run.
        for (const char* pattern : {"Offline*.json.*.tmp", "ExerciseRegistration.json.*.tmp"}) {
            EXPECT_THAT(OnDevice(pattern), IsEmpty()) << pattern;
        }

        // The tour does not wait for the registrations, so the last of them may still be staged.
        const std::scoped_lock lock(mutex);
        std::string kept = posted;
        for (const std::string& file : OnDevice("*.json")) {
            EXPECT_THAT(file, Not(HasSubstr("/Sessions/")));
            if (Contains(file, "/Accounts/")) kept += Files::ReadText(file);
        }
        for (const std::string& email : queued) EXPECT_TRUE(Contains(kept, email)) << email;
    }

    void TearDown() override {
        sandbox.Stop(); // its route uses this fixture
        fmt::print("{} records in {} blobs, {} registrations, {} temporary files left\n", recorded.size(),
                   UploadedBundles().size(), queued.size(), OnDevice("*.tmp").size());
    }

    /// The sample's own tour, without its pictures, and without the way back to a hub that is not running.
    static std::string Drill() {
        Texts steps = Split(Files::ReadText(Built("share/zelvo/tour/zelvo-sample.tour")), "\n");
        std::erase_if(steps,
                      [](const std::string& step) { return step.starts_with("shot") || step.ends_with("Return"); });
        return Join(steps, "\n");
    }

    Errand recording{"sample", Drill(), {"ZelvoAnalytics"}};
    Errand uploading{
        "hub", LogIn + "logged All uploads finished", {"ZelvoAnalytics", "ExerciseRegistration", "/Production"}};
    std::set<std::string> recorded;
    Texts queued;
    std::mutex mutex;
    std::string posted;
};

TEST_F(RecordsOnTheirWay, OutliveKillsAndAFailingServer) {
    bool isHubsTurn = true;
    UntilKilled(IsLongForm() ? 200 : 4, [&] {
        isHubsTurn = !isHubsTurn;
        if (!isHubsTurn) return Record(RandomKill(recording));
        SpoilSomeRequests();
        return Upload(RandomKill(uploading));
    });
    ExpectACleanRunToDeliverEverything();
}

// The simulation's side of this is among the FailedWrites.
TEST_F(RecordsOnTheirWay, OutliveAFailureOfAnyFileOperationOfTheHub) {
    const int operations = uploading.operations;
    fmt::print("{} operations\n", operations);
    const int stride = IsLongForm() ? 1 : operations;
    for (int at = random.Index(stride); at < operations && !HasFailure(); at += stride) {
        Record();
        Upload({.blowsAt = at});
        SCOPED_TRACE(lastMishap);
        ExpectACleanRunToDeliverEverything();
    }
}

} // namespace
} // namespace Zelvo::Testing
