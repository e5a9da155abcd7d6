/*
 * Makes file operations fail one after another while an entry is stored, and checks after a
 * restart that entries stored by sound runs are still there. FailEachInTurn does this for every
 * store alike. A test gives it a part of the paths to disturb, a function that adds an entry by
 * name, and one that tells whether the entry is there. The stores covered are training records,
 * queued registrations, logins, login codes and preferences.
 */
#include "hub/login/stores/CodeCryptoDataLoader.h"
#include "hub/login/stores/EmailPasswordCryptoDataLoader.h"
#include "records/RecordsTest.h"
#include "records/recorders/AssessmentManager.h"
#include "records/recorders/ExerciseManager.h"
#include "records/recorders/SessionManager.h"
#include "records/registration/RegistrationQueue.h"

namespace Zelvo::Testing {
namespace {

struct FailedWrites : RecordsTest {
    using Add = std::function<void(const std::string& name)>;
    using Holds = std::function<bool(const std::string& name)>;

    /// Runs the application once for each operation that adding an entry takes on the paths that contain `part`, reads
    /// included. That one fails: alone, and then with all that follow. What sound runs stored has to stay.
    void FailEachInTurn(const std::string& part, const Add& add, const Holds& holds) {
        int runs = 0, refused = 0;
        Texts stored{"first"};
        Run(add, stored[0]);
        for (const bool recovers : {true, false}) {
            // The number of operations is found out on the way. If operation number `failing` took
            // place, at least failing + 1 were counted, so the next number gets its turn, even
            // when the run gave up there. With 3 operations, 0, 1 and 2 fail in turn; at 3 nothing
            // fails, and the loop ends.
            for (int failing = 0, operations = 1; failing <= operations && !HasFailure(); ++failing) {
                operations = 0;
                // The closing dash keeps one name from being found inside another: "entry-1" is
                // part of "entry-10-", but "entry-1-" is not.
                const std::string name = fmt::format("entry-{}-", runs++);
                {
                    // The faults last for this block only, which takes in the restart and the
                    // close in Run. The checks below read without them.
                    const FileFaults faults([&](FileOperation, const std::string& path) {
                        if (!Contains(path, part)) return 0;
                        const int number = operations++;
                        return number == failing || (number > failing && !recovers) ? EIO : 0;
                    });
                    Run(add, name);
                }
                // Starts afresh, so that `holds` cannot be answered from what the disturbed run
                // kept in memory.
                app.Restart();
                for (const std::string& earlier : stored) EXPECT_TRUE(holds(earlier)) << earlier << " in " << name;
                if (failing == operations) EXPECT_TRUE(holds(stored.emplace_back(name))) << "nothing failed";
                // A failed run may store its entry or not; both are allowed. The count only proves
                // that the faults had an effect.
                refused += !holds(name);
            }
        }
        EXPECT_GT(refused, 0) << "the failures kept some from being stored";
        EXPECT_THAT(Files::ListRecursive(app.Folder().Path(), "*.tmp"), IsEmpty());
        fmt::print("{} runs\n", runs);
    }

    void Run(const Add& add, const std::string& name) {
        app.Restart();
        add(name);
        app.Close();
    }
};

TEST_F(FailedWrites, LoseNoRecord) {
    using namespace Analytics;
    const auto train = [this](const std::string& name) {
        // StartSession takes no name, so the name gets into the session's record as the machine's
        // ID, which has to be set first.
        SetText("MachineID", name);
        SessionManager::StartSession();
        ExerciseManager::StartExercise(name, {}, "");
        AssessmentManager::StartAssessment(name);
    };
    FailEachInTurn("ZelvoAnalytics", train, [&](const std::string& name) {
        // The three kinds go to separate files, and an entry counts as stored only when its name
        // is in each of them.
        return std::ranges::all_of(Texts{"Session", "Exercise", "Assessment"}, [&](const std::string& kind) {
            return Contains(Files::ReadBytes(RecordFile(kind)), name);
        });
    });
    for (const std::string& file : Files::List(Shared("ZelvoAnalytics/Forklift"))) EXPECT_NO_THROW(JsonIn(file));
}

TEST_F(FailedWrites, LoseNoQueuedRegistration) {
    using namespace Stadistics;
    app.AddAssets(fmt::format(R"(
        Folder: {{ StringVariable: {{ _value: '{}' }} }}
        Codes: CredentialsRequestDTOVariable
        Writer: {{ CredentialsRequestDTOSerializePlugin: {{ _path: asset:Folder, _fileName: Codes.json }} }})",
                              Shared("ZelvoConfig")));
    const auto registerTwo = [this](const std::string& name) {
        using Queue = RegistrationQueue<CredentialsRequestDTO>;
        const auto codes = app.GetAsset<Queue::Writer::Variable>("Codes");
        const auto writer = app.GetAsset<Queue::Writer>("Writer");
        const Queue queue(codes, writer);
        queue.Load();
        // The first entry is queued only to be confirmed below. Confirming it changes the queue
        // once more after the named entry was written, and that entry has to outlast this too.
        const auto posted = queue.Append({.credential = "taken by the server"}).credentials.back();
        queue.Append({.credential = name});
        codes->ExecutePlugin(writer);
        queue.Confirm({{posted}});
    };
    FailEachInTurn("Codes.json", registerTwo, [&](const std::string& name) {
        return Contains(JsonIn(Shared("ZelvoConfig/Codes.json")).Dump(), name);
    });
}

TEST_F(FailedWrites, LoseNoLogin) {
    // Each call makes a new loader, so the one that looks for a login is never the one that added
    // it.
    const auto store = [] { return Hub::EmailPasswordCryptoDataLoader("EmailCredentials", "machine"); };
    FailEachInTurn(
        store().GetFileName(),
        [&](const std::string& name) { store().AddUserDataToEncryptedList(name, "word", "1", "Ana"); },
        [&](const std::string& name) { return store().GetLoginDataByEmail(name).has_value(); });
}

TEST_F(FailedWrites, LoseNoLoginCode) {
    const auto store = [] { return Hub::CodeCryptoDataLoader("CodeCredentials", "machine"); };
    FailEachInTurn(
        store().GetFileName(), [&](const std::string& name) { store().AddUserCodeToEncryptedList(name); },
        [&](const std::string& name) { return store().Holds(name); });
}

TEST_F(FailedWrites, LoseNoPreference) {
    FailEachInTurn(
        "preferences", [](const std::string& name) { App().GetPreferences().SetInt(name, 1); },
        [](const std::string& name) { return App().GetPreferences().Has(name); });
}

} // namespace
} // namespace Zelvo::Testing
