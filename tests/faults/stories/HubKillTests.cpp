/*
 * Kills the real hub at random moments while it updates a simulation or logs in another user, and
 * checks that the device is left in a state from which it can go on. KillDuring restores the saved
 * device, runs the errand with a random kill, and hands over to a check that names the state it
 * found. That check also walks through the hub again to finish or use what was left. The last test
 * sends two SIGTERMs in place of a kill.
 */
#include "device/desktop/packages/PackageArchive.h"
#include "device/desktop/packages/PackageStore.h"
#include "faults/stories/MishapTest.h"
#include "services/security/Cryptographer.h"

namespace Zelvo::Testing {
namespace {

struct AKilledHub : MishapTest {
    /// Kills the errand again and again, each time on the device as it is now. `stateAfter` checks what is left, and
    /// names it.
    void KillDuring(Errand errand, const std::function<std::string()>& stateAfter) {
        // The device is saved before the undisturbed run, which changes it. That run has to come
        // before any kill, as it counts the errand's file operations, from which RandomKill picks
        // one.
        SaveDevice();
        Suffers(errand);
        std::map<std::string, int> states;
        UntilKilled(IsLongForm() ? 50 : 1, [&] {
            RestoreDevice();
            // A kill that came too late leaves a finished errand. It is not checked and does not
            // count, and another round follows.
            if (!Suffers(errand, RandomKill(errand))) return false;
            SCOPED_TRACE(lastMishap);
            ++states[stateAfter()];
            return true;
        });
        for (const auto& [state, kills] : states) fmt::print("{} left {}\n", kills, state);
        if (IsLongForm()) EXPECT_GT(states.size(), 1U) << "the kills came on both sides of the change";
    }
};

struct AKilledUpdate : AKilledHub {
    /// Long enough to be downloaded in pieces, and different in each version.
    static std::string BytesOf(const std::string& version) {
        // The version's hash is the seed, so WholeVersion can compute the expected bytes again
        // from the version alone.
        Random noise(std::hash<std::string>()(version));
        std::string bytes(100'000, 0);
        for (char& byte : bytes) byte = static_cast<char>(noise.Index(256));
        return bytes;
    }

    void Publish(const std::string& version) {
        const std::string name = fmt::format("FireSafety_{}.apk", version);
        Devices::WritePackage(folder / name, {id, version, "run"},
                              {{"run", BytesOf(version)}, {"data", BytesOf(version)}});
        for (Servers::Build& build : content.catalogue.at(0).builds) {
            build.version = version;
            build.package = {.name = name, .path = folder / name};
        }
        sandbox.SetContent(content);
    }

    std::string WholeVersion() const {
        // Throws when no package is found: a killed update must leave one installed.
        const auto package = Devices::PackageStore(Path::Join(device, "Packages")).Find(id).value();
        for (const char* name : {"run", "data"}) {
            // Compares with the version that the manifest names, so a manifest of 1.1.0 beside a
            // file of 1.0.0 fails. EXPECT_TRUE keeps a failure from printing 100,000 bytes.
            EXPECT_TRUE(Files::ReadBytes(Path::Join(package.folder, name)) == BytesOf(package.manifest.version));
        }
        for (const std::string& installer : OnDevice("FireSafety*.apk")) {
            // A file that bears an installer's full name has to be complete, so a download cut off
            // by the kill may not stand under it.
            EXPECT_TRUE(Files::ReadBytes(installer) == Files::ReadBytes(folder / Path::FileName(installer)))
                << installer;
        }
        return package.manifest.version;
    }

    const std::string id = Demo::PackageIdOf("FireSafety");
};

TEST_F(AKilledUpdate, LeavesOneWholeVersionAndCanBeFinished) {
    Publish("1.0.0");
    ASSERT_TRUE(Walks(LogIn + Install));
    Publish("1.1.0");

    const std::string open = LogIn + OpenDetails, update = "click About/Start\nclick UpdateNow\nsee \"1.1.0\"";
    KillDuring({"hub", open + update, {"FireSafety_1.1.0", "/Packages/" + id + "/current"}}, [&] {
        const std::string version = WholeVersion();
        // The page has to show the version that is on the device. If that is still 1.0.0, the same
        // walk goes on to update it; after 1.1.0 nothing is left to do.
        EXPECT_TRUE(Walks(open + fmt::format("see \"{}\"\n", version) + (version == "1.1.0" ? "" : update)));
        EXPECT_EQ(WholeVersion(), "1.1.0");
        return version;
    });
}

struct AKilledLogin : AKilledHub {
    Json Stored(std::string_view file) const { return Json::Parse(Files::ReadText(OnDevice(file).at(0))); }

    /// Whose preferences the hub has; they are all one person's.
    Servers::Account Remembered() const {
        const Json preferences = Stored("preferences.json");
        // Any address but the first account's selects the second, and the comparisons below then
        // settle whether it is right. The new email beside the earlier user's ID, for example,
        // fails.
        const Servers::Account& account = content.accounts.at(preferences["lastUserEmail"] == Demo::Email ? 0 : 1);
        EXPECT_EQ(preferences["lastUserEmail"], account.email);
        EXPECT_EQ(preferences["lastUserId"], ToText(account.id));
        EXPECT_EQ(preferences["lastUserName"], account.firstName);
        return account;
    }
};

TEST_F(AKilledLogin, LeavesTheEarlierUserOrTheNewOneAndEitherGetsInOffline) {
    Servers::Account bo = content.accounts.at(0);
    // The rest is copied from the first account, so the two differ only in these four values.
    std::tie(bo.id, bo.email, bo.password, bo.firstName) = std::tuple(7, "bo@example.org", "Another-1357", "Bo");
    content.accounts.push_back(bo);
    sandbox.SetContent(content);
    ASSERT_TRUE(Walks("click RememberEmail\n" + LogIn));

    const std::string logInAsBo = ReplaceAll(ReplaceAll(LogIn, Demo::Email, bo.email), Demo::Password, bo.password);
    const std::string credentials = Security::Cryptographer::GetMd5Hash("EmailCredentials");
    KillDuring({"hub", logInAsBo, {credentials, "token.txt", "preferences", "ZelvoConfig/Profile", ".json."}}, [&] {
        const Servers::Account user = Remembered();
        // Without the server, the login can succeed only from what the killed hub had stored.
        sandbox.Stop();
        // The new user's catalogue may not have arrived yet.
        const char* goal = user.id == bo.id ? "Header/SignOut" : "Grid/Add";
        EXPECT_TRUE(Walks(fmt::format("see \"{}\"\nclick SubmitEmail\nsee {}", user.email, goal)));
        EXPECT_EQ(Remembered().id, user.id);
        EXPECT_EQ(Stored("ProfileId.json"), user.id);
        EXPECT_EQ(Stored("ProfileEmail.json"), user.email);
        // Adding the new user's login must not cost the earlier one, which is tried offline as
        // well.
        if (user.id == bo.id) EXPECT_TRUE(Walks(LogIn)) << "the earlier user's login is still stored";
        // The next round logs in online again, so the server has to be back before it.
        sandbox.Start();
        return user.firstName;
    });
}

using ASignalledHub = MishapTest;

// A system that shuts down may send its SIGTERM twice. However soon the second comes, it ends nothing early: the hub
// still finishes its quit, and its exit code says how that went.
TEST_F(ASignalledHub, FinishesItsQuitWhenASecondSigtermComes) {
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        const std::chrono::milliseconds gap(random.RangeInclusive(1, 20));
        const Outcome hub =
            Signalled("zelvo-hub", LogIn + "say In the library\nrest 60", "In the library", {SIGTERM, SIGTERM}, gap);
        // A hub ended by the signal itself would give 128 + 15 = 143 here, not the 0 or 1 of a
        // quit that ran to its end.
        EXPECT_TRUE(hub.exitCode == 0 || hub.exitCode == 1)
            << "exit " << hub.exitCode << " with the second " << gap.count() << " ms after the first\n"
            << hub.output;
    }
}

} // namespace
} // namespace Zelvo::Testing
