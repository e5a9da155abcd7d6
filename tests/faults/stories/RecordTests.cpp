#include "faults/stories/MishapTest.h"
#include "faults/stories/SmallDisk.h"
#include "support/PlantedFiles.h"
#include "support/ScriptPackages.h"

#include <filesystem>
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
        // The first runs also tell how many operations there are to choose from, and how many records a drill leaves.
        Record();
        perDrill = recorded.size();
        Upload();
    }

    bool Record(const Mishap& mishap = {}) { return Drill(recording, mishap).exitCode == 128 + SIGKILL; }

    Outcome Drill(Errand& errand, const Mishap& mishap = {}) {
        const Outcome outcome = Undergoes(errand, mishap);
        for (const std::string& file : OnDevice("Offline*.json")) {
            recorded.merge(RecordsIn(Path::Stem(file), Files::ReadText(file)));
        }
        return outcome;
    }

    bool Upload(const Mishap& mishap = {}) {
        Queue();
        return Suffers(uploading, mishap);
    }

    /// A registration for the hub to send, unless one waits already.
    void Queue() {
        if (Files::Exists(queue) || Files::FolderExists(queue)) return;
        queued.push_back(fmt::format("trainee-{}@example.org", queued.size()));
        Files::CreateFolder(Path::Parent(queue));
        Files::Replace(queue, fmt::format(R"({{"accounts": [{{"email": "{}"}}]}})", queued.back()));
    }

    /// A drill that passed saved all its records; one that could not save them all said so.
    void ExpectEachRecordSavedOrTold(const Outcome& outcome, std::size_t recordedBefore) {
        if (outcome.exitCode == 0) {
            EXPECT_EQ(recorded.size() - recordedBefore, perDrill) << lastMishap;
        } else {
            EXPECT_THAT(outcome.output, HasSubstr("records could not be written to their files, and are lost"))
                << lastMishap;
        }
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
            // Each is a list: a file that could not be read goes with a later bundle.
            for (const auto& [kind, text] : bundle["Sample"].Members()) {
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
        Texts leftovers = OnDevice("*.tmp");
        for (std::string& file : leftovers) file = file.substr(device.size() + 1);
        fmt::print("{} records in {} blobs, {} registrations, {} temporary files left {}\n", recorded.size(),
                   UploadedBundles().size(), queued.size(), leftovers.size(), Join(leftovers, " "));
    }

    /// The sample's own tour, without its pictures, and without the way back to a hub that is not running.
    static std::string Drill() {
        Texts steps = Split(Files::ReadText(Built("share/zelvo/tour/zelvo-sample.tour")), "\n");
        std::erase_if(steps,
                      [](const std::string& step) { return step.starts_with("shot") || step.ends_with("Return"); });
        return Join(steps, "\n");
    }

    Errand recording{"sample", Drill(), {"ZelvoAnalytics"}};
    std::size_t perDrill = 0;
    const std::string queue = Path::Join(device, "Download/ZelvoConfig/ExerciseRegistration.json");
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

// The disk fills up in the middle of a drill and is freed some operations later, or becomes read-only for good.
TEST_F(RecordsOnTheirWay, SaveOrTellOfEveryRecordWhenTheDiskFillsUpOrBecomesReadOnly) {
    const int operations = recording.operations;
    fmt::print("{} operations\n", operations);
    const int runs = IsLongForm() ? operations : 2;
    for (int run = 0; run < runs && !HasFailure(); ++run) {
        const int at = IsLongForm() ? run : random.Index(operations);
        for (const Mishap& mishap : {Mishap{.blowsAt = at, .lasts = random.RangeInclusive(1, 40), .error = "ENOSPC"},
                                     Mishap{.blowsAt = at, .lasts = -1, .error = "EROFS"}}) {
            const std::size_t before = recorded.size();
            ExpectEachRecordSavedOrTold(Drill(recording, mishap), before);
        }
        if (run % 10 == 9) Upload();
    }
    ExpectACleanRunToDeliverEverything();
}

// A small file system of its own where the machine allows one, else the fuse, which fails every operation alike.
TEST_F(RecordsOnTheirWay, TellTheTraineeOnAFullDiskAndDeliverOnceThereIsRoom) {
    const std::string analytics = Path::Join(device, "Download/ZelvoAnalytics"), saved = folder / "analytics";
    Mirror(analytics, saved);
    const std::unique_ptr<SmallDisk> disk = SmallDisk::At(analytics, 512);
    fmt::print("{}\n", disk ? "a full tmpfs" : "no tmpfs here: the fuse fills the disk");
    if (disk) Devices::ChildProcess({"cp", {"-a", saved + "/.", analytics}}).Wait();

    Errand told{"sample", Drill() + "\nsee Results/Unsaved", {"ZelvoAnalytics"}};
    const Mishap full = disk ? Mishap{} : Mishap{.blowsAt = 0, .lasts = -1, .error = "ENOSPC"};
    if (disk) disk->Fill(0);
    const std::size_t before = recorded.size();
    const Outcome outcome = Drill(told, full);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, Not(HasSubstr("the tour failed"))) << "the results screen said so";
    EXPECT_THAT(outcome.output, HasSubstr("records could not be written to their files, and are lost"));
    EXPECT_EQ(recorded.size(), before);

    // Room for some of the files only, or for none of them after the first.
    for (int run = 0; disk && run < (IsLongForm() ? 30 : 3) && !HasFailure(); ++run) {
        disk->Fill(4096 * static_cast<std::size_t>(random.RangeInclusive(0, 12)));
        const std::size_t earlier = recorded.size();
        ExpectEachRecordSavedOrTold(Drill(recording), earlier);
    }
    if (disk) disk->Free();
    Record();
    ExpectACleanRunToDeliverEverything();
}

// The hub ends a simulation with SIGTERM, and kills it once its grace is over. What waits for a disk that has room
// again by then is written, and a program that a person stops from its terminal quits as well.
TEST_F(RecordsOnTheirWay, WriteWhatWaitsWhenAskedToEnd) {
    for (const int signal : {SIGINT, SIGHUP}) {
        const Outcome hub = Signalled("zelvo-hub", LogIn + "say In the library\nrest 60", "In the library", {signal});
        EXPECT_EQ(hub.exitCode, 0) << hub.output;
        EXPECT_THAT(hub.output, HasSubstr(fmt::format("Quitting on SIG{}", sigabbrev_np(signal))));
    }

    const std::string analytics = Path::Join(device, "Download/ZelvoAnalytics"), saved = folder / "analytics";
    Mirror(analytics, saved);
    const std::unique_ptr<SmallDisk> disk = SmallDisk::At(analytics, 512);
    if (!disk) GTEST_SKIP() << "no tmpfs here, and a fuse cannot be freed on cue";
    Devices::ChildProcess({"cp", {"-a", saved + "/.", analytics}}).Wait();
    disk->Fill(0);

    const std::size_t before = recorded.size();
    onCue = [&] { disk->Free(); };
    const Outcome outcome = EndedAsByTheHub(
        "zelvo-sample", Drill() + "\nsee Results/Unsaved\nsay At the results\nrest 60", "At the results");
    onCue = {};
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Quitting on SIGTERM"));
    for (const std::string& file : OnDevice("Offline*.json")) {
        recorded.merge(RecordsIn(Path::Stem(file), Files::ReadText(file)));
    }
    EXPECT_EQ(recorded.size() - before, perDrill);

    // With no room at all, the records that are lost are told of, and the exit code says so.
    disk->Fill(0);
    const Outcome full = EndedAsByTheHub("zelvo-sample", Drill() + "\nsee Results/Unsaved\nsay At the results\nrest 60",
                                         "At the results");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_THAT(full.output, HasSubstr("records could not be written to their files, and are lost"));
    disk->Free();

    Record();
    ExpectACleanRunToDeliverEverything();
}

// Every file that the records pass through, damaged while they wait in it.
TEST_F(RecordsOnTheirWay, KeepWhatDamagedFilesHoldAndDeliverTheRest) {
    enum class Damage { Cut, Empty, Folder };
    struct Kept {
        std::string path, bytes; ///< What a copy beside it must hold; for a folder, its one file.
        bool isFolder = false;
    };
    std::vector<Kept> kept;
    const auto spoil = [&](const std::string& path, Damage damage) {
        const std::string bytes = Files::ReadBytes(path);
        Files::Delete(path);
        if (damage == Damage::Folder) {
            Files::CreateFolder(path);
            Files::Replace(Path::Join(path, "inside"), "kept");
            kept.push_back({path, "kept", true});
        } else {
            Files::Replace(path, damage == Damage::Cut ? bytes.substr(0, bytes.size() / 2) : "");
            if (damage == Damage::Cut) kept.push_back({path, bytes.substr(0, bytes.size() / 2)});
        }
        return bytes;
    };
    const auto expectKept = [](const Kept& damaged) {
        const bool isStaged = Contains(damaged.path, "/Sessions/");
        const std::string beside = isStaged ? Path::Parent(Path::Parent(damaged.path)) : Path::Parent(damaged.path);
        const auto holds = [&](const std::string& path) {
            const std::string file = damaged.isFolder ? Path::Join(path, "inside") : path;
            return Files::Exists(file) && Files::ReadBytes(file) == damaged.bytes;
        };
        const std::string name = Path::FileName(damaged.path);
        std::vector<std::string> copies = damaged.isFolder ? Files::ListFolders(beside) : Files::List(beside);
        std::erase_if(copies,
                      [&](const std::string& copy) { return !Path::FileName(copy).starts_with(name + ".corrupt-"); });
        // One that nobody could read is where it was.
        EXPECT_TRUE(std::ranges::any_of(copies, holds) || holds(damaged.path)) << damaged.path;
    };
    const auto staged = [&] {
        Texts files = OnDevice("*.json");
        std::erase_if(files, [](const std::string& file) { return !Contains(file, "/Production/Sessions/"); });
        return files;
    };

    int turn = 0;
    for (const Damage damage : {Damage::Cut, Damage::Empty, Damage::Folder}) {
        Record();
        Texts targets = OnDevice("Offline*.json");
        targets.push_back("staged");
        targets.push_back(queue);
        if (!IsLongForm()) targets = {targets[random.Index(targets.size())]};
        for (std::string target : targets) {
            if (turn > 0) Record();
            if (target == "staged") { // a bundle that the container did not take
                sandbox.Inject("PUT /blobs/**", Fault::Fail(500), 1000);
                Upload();
                sandbox.ClearFaults();
                ASSERT_THAT(staged(), Not(IsEmpty()));
                target = staged().front();
                const Json bundle = Json::Parse(spoil(target, damage));
                for (const auto& [kind, text] : bundle["Sample"].Members()) {
                    for (const std::string& record : RecordsIn(kind, text.AsText())) recorded.erase(record);
                }
            } else if (target == queue) {
                // What an earlier damage left there, and nobody could read, is cleared away once it is seen kept.
                const bool isSpoilt = std::erase_if(kept, [&](const Kept& earlier) {
                                          if (earlier.path != queue) return false;
                                          expectKept(earlier);
                                          return true;
                                      }) > 0;
                if (isSpoilt || Files::FolderExists(queue) || (Files::Exists(queue) && Files::Size(queue) == 0)) {
                    Files::DeleteFolder(queue);
                    Files::Delete(queue);
                }
                Queue();
                const std::string bytes = spoil(target, damage);
                std::erase_if(queued, [&](const std::string& email) { return Contains(bytes, email); });
            } else {
                for (const std::string& record : RecordsIn(Path::Stem(target), spoil(target, damage))) {
                    recorded.erase(record);
                }
            }
            fmt::print("damaged ({}): {}\n", static_cast<int>(damage), target);
            SCOPED_TRACE(target);
            // Either may come to the damage first.
            if (turn++ % 2 == 0) {
                Record();
                Upload();
            } else {
                Upload();
                Record();
            }
        }
    }
    ExpectACleanRunToDeliverEverything();
    for (const Kept& damaged : kept) expectKept(damaged);
}

// Any program on the device may plant a named pipe, or a link to a device, where a record file should be. A reader of
// the pipe would wait for ever, and one of /dev/zero would grow until the memory runs out. Neither the sample nor the
// hub reads it: it is set aside, the records are written to a new file, and they and all the others are delivered.
TEST_F(RecordsOnTheirWay, SetAsideAPipeOrALinkInPlaceOfARecordFile) {
    Record();
    Texts files = OnDevice("Offline*.json");
    ASSERT_THAT(files, Not(IsEmpty()));
    if (!IsLongForm()) files = {files[random.Index(files.size())]};
    int turn = 0;
    for (const Planted planted : {Planted::Pipe, Planted::LinkToZero}) {
        for (const std::string& file : files) {
            SCOPED_TRACE(fmt::format("{} at {}", NameOf(planted), file));
            if (turn > 0) Record();
            for (const std::string& record : RecordsIn(Path::Stem(file), Files::ReadText(file))) recorded.erase(record);
            Outcome drill{};
            bool isDrillFirst = true;
            {
                // Longer than a drill and an upload take, so that it is released only to one that waits on it.
                const Plant plant(file, planted, "[]", std::chrono::seconds(150));
                isDrillFirst = turn++ % 2 == 0;
                // Either may come to it first.
                if (isDrillFirst) {
                    drill = Drill(recording);
                    Upload();
                } else {
                    Upload();
                    drill = Drill(recording);
                }
                ASSERT_FALSE(plant.IsReleased()) << "a program waited on the pipe";
            }
            EXPECT_EQ(drill.exitCode, 0) << drill.output;
            // A link, which the hub does not follow even to see what it leads to, is set aside by whoever comes first.
            if (isDrillFirst || planted == Planted::Pipe) {
                EXPECT_THAT(drill.output, HasSubstr(fmt::format("Set aside file: {}. It is a", file)));
            }
            EXPECT_FALSE(IsPlanted(file));
            const Texts aside = PlantedIn(Path::Parent(file));
            EXPECT_THAT(aside, testing::Contains(testing::StartsWith(file + ".corrupt-")));
        }
    }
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
