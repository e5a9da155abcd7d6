#include "e2e/EndToEndTest.h"

#include <csignal>
#include <thread>

namespace Zelvo::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

/// As on a headset, one hub at a time runs on a device.
struct OneHub : EndToEndTest {
    std::vector<std::string> HubArguments() const {
        return {"--device", device, "--settings", settingsFile, "--headset", headset};
    }

    /// One session in each of five simulations' records.
    std::vector<std::string> PlantSessions() const {
        std::vector<std::string> ids;
        for (int i = 1; i <= 5; ++i) {
            ids.push_back(fmt::format("session-{}", i));
            const std::string file =
                Path::Join(device, fmt::format("Download/ZelvoAnalytics/Drill{}", i), "OfflineSession.json");
            Files::CreateFolder(Path::Parent(file));
            Files::Replace(file, fmt::format(R"([{{"SessionId": "{}", "MachineId": "m"}}])", ids.back()));
        }
        return ids;
    }

    /// Each time that a session reached the container.
    std::vector<std::string> UploadedSessions() const {
        std::vector<std::string> ids;
        for (const std::string& blob : UploadedBundles()) {
            const Json bundle = Json::Parse(Files::ReadText(blob));
            for (const auto& [simulation, files] : bundle.Members()) {
                const Json* sessions = files.Find("OfflineSession");
                if (!sessions) continue;
                const Json list = Json::Parse(sessions->AsText());
                for (const Json& session : list.Items()) {
                    ids.push_back(session["SessionId"].AsText());
                }
            }
        }
        return ids;
    }
};

TEST_F(OneHub, TwoStartedAtOnceSendEachSessionOnceAndTheSecondSaysWhyItEnds) {
    const std::vector<std::string> sessions = PlantSessions();
    Files::Replace(folder / "zelvo-hub.tour", LogIn + AwaitUpload);
    const Devices::ChildProcess first = Start("zelvo-hub", HubArguments(), folder / "first.txt");
    const Devices::ChildProcess second = Start("zelvo-hub", HubArguments(), folder / "second.txt");
    const int exitCodes[] = {first.Wait(), second.Wait()};
    const std::string outputs[] = {Files::ReadText(folder / "first.txt"), Files::ReadText(folder / "second.txt")};

    // Either may be the one that runs.
    const int refused = exitCodes[0] == 0 ? 1 : 0;
    ASSERT_EQ(exitCodes[1 - refused], 0) << outputs[1 - refused];
    EXPECT_NE(exitCodes[refused], 0);
    EXPECT_THAT(Split(Trim(outputs[refused]), "\n"), ElementsAre(HasSubstr("is running already on this device")));
    EXPECT_THAT(UploadedSessions(), UnorderedElementsAreArray(sessions));
}

// The kernel lets go of a killed hub's hold on the device.
TEST_F(OneHub, AKilledHubLeavesTheDeviceToTheNext) {
    Files::Replace(folder / "zelvo-hub.tour", LogIn + "say logged in\nrest 600\n");
    const std::string output = folder / "killed.txt";
    const Devices::ChildProcess killed = Start("zelvo-hub", HubArguments(), output);
    const auto hasLoggedIn = [&] { return Files::Exists(output) && Contains(Files::ReadText(output), "logged in"); };
    for (int wait = 0; wait < 2400 && !killed.HasExited() && !hasLoggedIn(); ++wait) std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(killed.HasExited()) << Files::ReadText(output);
    kill(killed.Id(), SIGKILL);
    EXPECT_EQ(killed.Wait(), 128 + SIGKILL);

    EXPECT_TRUE(Walks(LogIn));
}

// The quit waits for the answer, so that a registration that the server took is not sent again at the next start.
TEST_F(OneHub, SendsARegistrationThatWasOnItsWayAtTheQuitNoMoreThanOnce) {
    std::mutex mutex;
    std::vector<std::string> posted;
    sandbox.Route("POST " + Servers::Paths::VerifyAccounts, [&](const Servers::Request& request) {
        {
            const std::scoped_lock lock(mutex);
            posted.push_back(request.body);
        }
        std::this_thread::sleep_for(1500ms); // longer than the hub stays once it has sent it
        return Servers::Response{};
    });
    const std::string queue = Path::Join(device, "Download/ZelvoConfig/ExerciseRegistration.json");
    std::vector<std::string> emails;
    for (int start = 0; start < 3; ++start) {
        emails.push_back(fmt::format("trainee-{}@example.org", start));
        Files::CreateFolder(Path::Parent(queue));
        Files::Replace(queue, fmt::format(R"({{"accounts": [{{"email": "{}"}}]}})", emails.back()));
        ASSERT_TRUE(Walks(LogIn + "logged [EmailRegistrationUploader] Uploading file\n"));
    }
    sandbox.Stop(); // its route uses this test's variables
    for (const std::string& email : emails) {
        EXPECT_EQ(std::ranges::count_if(posted, [&](const std::string& body) { return Contains(body, email); }), 1)
            << email;
    }
}

} // namespace
} // namespace Zelvo::Testing
