/*
 * Tests a logger component that gathers log lines and writes them to a file, by count, by time, on
 * a pause, on request and at the end. The tests put the component on "It", log something, cause or
 * await a flush, and read the file back. Its name comes from the moment the test clock starts at,
 * which is why the fixture can know the path beforehand. Where the order of writing matters, the
 * workers are blocked or many threads log at once, so that background and immediate flushes meet.
 */
#include "../StateTest.h"
#include "base/files/FileFaults.h"

#include <latch>

namespace Zelvo::Testing {
namespace {

class FileLogger : public StateTest {
protected:
    /// Without the heading and the times.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        // A file that does not exist yet counts as one without entries, so tests can check that
        // nothing has been flushed.
        for (const std::string& line : Split(Files::Exists(path) ? Files::ReadBytes(path) : "", "\n")) {
            // The heading begins with "=" and is dropped here. Cutting after the first blank takes
            // off the time: "[10:00:00.000] [Log] 1" becomes "[Log] 1".
            if (line.starts_with('[')) entries.push_back(line.substr(line.find(' ') + 1));
        }
        return entries;
    }

    /// Keeps every worker busy until the latch is counted down, so that a background flush stays under way.
    static std::shared_ptr<std::latch> OccupyWorkers() {
        // Each job holds a share of the latch, so it lives until the last job is through, even if
        // the test lets go of it first.
        auto release = std::make_shared<std::latch>(1);
        // Each job blocks the worker that takes it. This holds up a flush only while there are no
        // more than 32 workers.
        for (int i = 0; i < 32; ++i) App().Workers().Post([release] { release->wait(); });
        return release;
    }

    const std::string path = Path::Join(App().PersistentDataPath(), "log_2024-05-06_10-00-00.txt");
};

// The filter lets one class through. The console's line is stored as it is, while the component
// logger's line is replaced by the warning that its class was skipped, and that warning is stored
// too.
TEST_F(FileLogger, StoresWhatTheFilterLetsThroughAndItsWarnings) {
    Declare(R"(
        Console: ScriptableConsoleLog
        Filter: { DebugSettings: { debugClasses: [{ name: ScriptableConsoleLog, enabled: true }] } }
        DebugConfigurator: { DebugConfigurator: { releaseSettings: asset:Filter } }
    )");
    app.Start("[{ name: It, components: [BufferedFileLogger, ZelvoComponentLogger] }]");
    // The quarter of a second shows up as .250 in the times of the entries.
    app.RunFor(0.25f);
    Call("asset:Console", "DebugToConsole", std::string("x"));
    Call("It", "LogInfo", std::string("y"));
    EXPECT_FALSE(Files::Exists(path));

    // Two lines are not enough to cause a flush, so the file first appears when the logger is
    // destroyed. What is logged after that no longer reaches it.
    DestroyNow(app.Find("It"));
    Log::Info("too late");
    app.Close();
    EXPECT_EQ(Files::ReadBytes(path),
              "=== Log started at 2024-05-06_10-00-00 ===\n"
              "[10:00:00.250] [Log] [ScriptableConsoleLog] ============ x ============\n"
              "[10:00:00.250] [Warning] Class \"ZelvoComponentLogger\" is not in debug settings. Skipping log.\n");
}

TEST_F(FileLogger, FlushesAtItsIntervalOfRealTimeOrAtItsCount) {
    App().Workers().Finish(); // jobs now run as they are posted
    // Scaled time stands still from here on, so a flush by interval can only come from real time.
    App().GetClock().SetTimeScale(0);
    Put("BufferedFileLogger: { maxBufferedLogs: 3 }");
    Log::Info("1");
    app.RunFor(4.9f);
    EXPECT_THAT(Entries(), IsEmpty());
    // This brings the total to 5.1 seconds after 4.9 were too few, so the interval has to end
    // between the two.
    app.RunFor(0.2f);
    EXPECT_EQ(std::ssize(Entries()), 1);

    // One entry is stored already. Two more stay in the buffer, and the third fills it to its
    // limit of 3, which gives 1 + 3 = 4.
    for (const int stored : {1, 1, 4}) {
        Log::Info("more");
        app.Step();
        EXPECT_EQ(std::ssize(Entries()), stored);
    }
}

TEST_F(FileLogger, APauseWritesEverythingInOrderThoughTheWorkerHasNotBegun) {
    // With a limit of 1, the first message goes to a worker that cannot start, and the second is
    // held back behind it.
    Put("BufferedFileLogger: { maxBufferedLogs: 1 }");
    const auto release = OccupyWorkers();
    for (const char* message : {"handed over", "held back"}) {
        Log::Info(message);
        app.Step();
    }
    EXPECT_THAT(Entries(), IsEmpty());

    // The pause has to write both messages without help from the workers, the one handed over
    // before the one held back. A line logged during the pause stays in the buffer, and resuming
    // does not write it either.
    App().SetPaused(true);
    Log::Info("paused");
    App().SetPaused(false);
    EXPECT_THAT(Entries(), ElementsAre("[Log] handed over", "[Log] held back"));

    DestroyNow(app.Find("It"));
    app.Step();
    // Without this the jobs would wait for ever. The flush that was handed over can run now, and
    // the last check shows that it does not write its message a second time.
    release->count_down();
    app.Close();
    EXPECT_THAT(Entries(), ElementsAre("[Log] handed over", "[Log] held back", "[Log] paused"));
}

TEST_F(FileLogger, LinesOfManyThreadsArriveOnceAndInOrder) {
    constexpr int Threads = 4, Lines = 500;
    Put("BufferedFileLogger: { maxBufferedLogs: 5 }");
    {
        // Declared before the threads, so that it outlives them: they are joined when the vector
        // is destroyed at the end of the block.
        std::atomic<int> finished = 0;
        std::vector<std::jthread> threads;
        threads.reserve(Threads);
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([thread, &finished] {
                for (int line = 0; line < Lines; ++line) DebugManager::Log(fmt::format("{} {}", thread, line));
                ++finished;
            });
        }
        for (int frame = 0; finished < Threads; ++frame) {
            app.Step();
            // Every third frame pauses the application and the next one resumes it, so writes
            // caused by a pause mix with background flushes while the threads are still logging.
            App().SetPaused(frame % 3 == 0);
        }
    }
    Log::Info("last");
    Call("It", "FlushAsync");
    // Quitting follows directly on a flush that may still be under way, and no line may be lost or
    // doubled by that: 4 * 500 lines and "last" make 2001.
    App().RequestQuit();
    app.Step();

    std::vector<std::string> entries = Entries();
    ASSERT_EQ(std::ssize(entries), Threads * Lines + 1);
    entries.pop_back();
    std::array<int, Threads> next{};
    for (const std::string& entry : entries) {
        const std::vector<std::string> words = Split(entry, " ");
        // An entry reads "[Log] [BufferedFileLoggerTests] 2 17", so word 2 is the thread and word
        // 3 its line. Each thread's lines have to count up from 0; a lost, repeated or swapped one
        // fails here.
        ASSERT_EQ(ParseInt(words.at(3)), next.at(ParseInt(words.at(2)).value())++) << entry;
    }
}

// The warning is given an origin as well, but the file goes straight on to the next entry after
// it. Only the error is followed by its own.
TEST_F(FileLogger, OnlyFailuresCarryTheirOrigin) {
    Put("BufferedFileLogger: { includeStackTrace: true }");
    App().GetLog().Write({LogLevel::Warning, "mild", "at Here"});
    App().GetLog().Write({LogLevel::Error, "grave", "at There"});
    Call("It", "Flush");
    EXPECT_THAT(Files::ReadBytes(path), testing::EndsWith("[Warning] mild\n[10:00:00.000] [Error] grave\nat There\n"));
}

// A name from a server or a file name from a shared folder may hold line breaks and a line of its own making after
// them. Every line of the file is begun by an entry, and none by such a text.
TEST_F(FileLogger, TextFromOutsideBeginsNoLine) {
    Put("BufferedFileLogger: { includeStackTrace: true }");
    const std::string forged = "[13:00:00.000] [Error] FORGED";
    Log::Info("Catalogue name: Lift\r\n" + forged);
    Log::Warning("Add entry Offline\n" + forged + ".json");
    App().GetLog().Write({LogLevel::Error, "grave", "at Name\n" + forged});
    // The null character is added on its own because it would end a string literal converted to
    // std::string. The backslash and n after "back" are two plain characters and stay as they are,
    // like the ñ.
    Log::Info(std::string("tab\t bell\a nul") + '\0' + " escape\x1B del\x7F back\\n ñ");
    Call("It", "AppendLine", "appended\n" + forged);
    Call("It", "Flush");
    // The break between "grave" and its origin is the logger's own and stays a real one. The empty
    // last element comes from the line break that ends the file.
    EXPECT_THAT(Split(Files::ReadBytes(path), "\n"),
                ElementsAre("=== Log started at 2024-05-06_10-00-00 ===",
                            R"([10:00:00.000] [Log] Catalogue name: Lift\r\n[13:00:00.000] [Error] FORGED)",
                            R"([10:00:00.000] [Warning] Add entry Offline\n[13:00:00.000] [Error] FORGED.json)",
                            "[10:00:00.000] [Error] grave", R"(at Name\n[13:00:00.000] [Error] FORGED)",
                            R"([10:00:00.000] [Log] tab\t bell\x07 nul\x00 escape\x1B del\x7F back\n ñ)",
                            R"(appended\n[13:00:00.000] [Error] FORGED)", ""));
}

TEST_F(FileLogger, AChunkThatCannotBeWrittenIsLostAndReported) {
    Put("BufferedFileLogger");
    {
        // While this object lives, file operations fail as if the disk were full. The wait below
        // belongs inside the block, so that the background flush meets the fault too.
        const FileFaults fullDisk([](FileOperation, const std::string&) { return ENOSPC; });
        Call("It", "Flush");
        Call("It", "FlushAsync");
        ASSERT_TRUE(app.Await([&] { return app.Messages(LogLevel::Error).size() == 2; }));
    }
    EXPECT_THAT(app.Messages().front(), testing::StartsWith("Logger Flush failed: "));
    app.Close();
    // The first failure was itself logged and buffered, then lost with the chunk of FlushAsync.
    // Only the report of the second failure is left to be written at the end.
    EXPECT_THAT(Entries(), ElementsAre(testing::MatchesRegex(".Error. Logger FlushAsync failed: .*No space left.*")));
}

// Runs that begin in the same second, one after the other or side by side, each write a file of their own.
TEST_F(FileLogger, ARunThatBeginsInTheSameSecondAsAnotherHasItsOwnFile) {
    Files::CreateFolder(App().PersistentDataPath());
    Files::Replace(path, "another run's\n");
    Put("BufferedFileLogger");
    Log::Info("this run's");
    Call("It", "Flush");
    EXPECT_EQ(Files::ReadBytes(path), "another run's\n");
    const std::string own = Path::Join(App().PersistentDataPath(), "log_2024-05-06_10-00-00-2.txt");
    // The number is added to the file's name only; the heading still gives the plain time.
    EXPECT_THAT(Files::ReadBytes(own), testing::StartsWith("=== Log started at 2024-05-06_10-00-00 ===\n"));
    EXPECT_THAT(Files::ReadBytes(own), HasSubstr("[Log] this run's\n"));
}

TEST_F(FileLogger, KeepsTheNewestFewLogsOfEarlierRuns) {
    const std::string folder = App().PersistentDataPath();
    const auto in = [&](const char* name) { return Path::Join(folder, name); };
    Files::CreateFolder(folder);
    // Four of these names have the form a logger gives, with or without a number from 2 up. The
    // notes, the .bak file and the one ending in -0 do not, so they are neither counted nor
    // deleted.
    for (const char* name : {"log_2024-05-01_08-00-00.txt", "log_2024-05-03_08-00-00.txt",
                             "log_2024-05-01_08-00-00-2.txt", "log_2024-05-02_08-00-00.txt", "log_notes.txt",
                             "log_2024-05-01_08-00-00.txt.bak", "log_2024-05-01_08-00-00-0.txt"}) {
        Files::Replace(in(name), "earlier");
    }
    Put("BufferedFileLogger: { keptLogFiles: 3 }");
    Call("It", "Flush");

    // This run's and the newest two others; what a logger did not name stays.
    EXPECT_THAT(Files::List(folder, "log_*"),
                ElementsAre(in("log_2024-05-01_08-00-00-0.txt"), in("log_2024-05-01_08-00-00.txt.bak"),
                            in("log_2024-05-02_08-00-00.txt"), in("log_2024-05-03_08-00-00.txt"), path,
                            in("log_notes.txt")));
}

} // namespace
} // namespace Zelvo::Testing
